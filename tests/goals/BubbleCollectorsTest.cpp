/*
 * Drops bubbles and bare physics bodies into the play scene's collector and checks the score, the
 * sounds, the log and what is left falling. SetUp builds the scores and collectors, wakes the
 * simple collector, steps a frame and then clears the sound and log records, so the tests count
 * from zero. Drop and Body place things relative to kCatchTop, and StepUntil runs frames until a
 * condition holds or its limit is reached. The last test builds a separate catch zone far to the
 * side, which shows puffs and plays its own sound.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../rules/TurnTest.h"
#include "app/audio/MainAudioListener.h"
#include "board/BubbleLayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "goals/BubbleCollector.h"
#include "goals/DespawnOnCollect.h"
#include "goals/ICollectable.h"
#include "goals/SimpleBubbleCollectorManager.h"
#include "presentation/ColorMatchEffect.h"
#include "presentation/ColorMatchParticle.h"
#include "presentation/ParticleEntity.h"
#include "scenes/play/PlayCollectors.h"
#include "scenes/play/PlayScores.h"

namespace KelvoGame::Bubble {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kCatchTop = -5.3f;  // where the play scene puts the plain collector's top edge
// Taken from the manager itself, so the expected scores follow its value.
constexpr int kCatch = Play::SimpleBubbleCollectorManager::kCollectScore;

// Counts how often it was collected.
class Probe : public engine::Behaviour, public Play::ICollectable {
public:
    // Counts the call before answering, so a refused catch is counted too; the table test relies
    // on this to tell "refused" from "never asked".
    bool OnCollected() override {
        ++collected;
        return accepts;
    }
    int collected = 0;
    bool accepts = true;  // false: already on its way out, it refuses the catch
};

// The board with the play scene's collectors under it, the sound service heard at a listener, and a
// short colour pop for the collected bubbles.
class Collectors : public TurnTest {
public:
    void SetUp() override {
        TurnTest::SetUp();
        world().templates().Register("Pop", [](GameObject& root) {
            auto* particles = root.AddComponent<engine::ParticleSystem>();
            // With looping off the pop can end: 0.1 s of emission and 0.2 s of particle life, well
            // within the 60 frames the tests wait for it.
            particles->main.loop = false;
            particles->main.duration = 0.1f;
            particles->main.startLifetime = 0.2f;
            particles->emission.bursts = {engine::ParticleSystem::Burst{0.0f, 3, 1, 0.01f, 1.0f}};
            root.AddComponent<Play::ColorMatchParticle>();
        });
        GameObject* pop = engine::Object::Instantiate("Pop");
        // This instance serves as the template for later pops and is switched off so that it does
        // not play itself.
        pop->SetActive(false);
        auto* colors = GameObject::Create("ColorMatchEffect")->AddComponent<Play::ColorMatchEffect>();
        colors->m_particleBubbleMatchTemplate = pop->GetComponent<Play::ColorMatchParticle>();
        colors->m_colorList.resize(BubbleColor::Pink);
        // Has to be set before a test spawns bubbles, whose pops are expected to come from this
        // effect.
        rig->factory->m_colorMatchEffect = colors;

        GameObject* listener = GameObject::Create("Main Camera");
        listener->AddComponent<engine::AudioListener>();
        listener->AddComponent<Audio::MainAudioListener>();
        engine::Transform* play = GameObject::Create("Play")->transform();
        BuildPlayScores(play);
        BuildPlayCollectors(play);
        WakePlayCollector(play, Play::BubbleCollectorKind::Simple);
        StepFrames(1);
        // Building and waking the scene may already have made sounds or log lines; these two calls
        // drop them, so the counts in the tests cover the test's own events.
        backend()->ClearCalls();
        logs().Clear();
    }

    engine::NullAudioBackend* backend() {
        // The cast gives null if the audio system runs on another backend, so these tests need the
        // null backend.
        return dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
    }
    // Matches part of a name, so a played sound counts if `sound` occurs anywhere in it.
    int Heard(const std::string& sound) {
        int count = 0;
        for (const std::string& played : backend()->PlayedSounds())
            count += played.find(sound) != std::string::npos ? 1 : 0;
        return count;
    }

    // A board bubble let go, then put at `at` moving at `velocity`.
    BubbleEntity* Drop(int column, Vector2 at, Vector2 velocity) {
        BubbleEntity* bubble = SpawnShown(Cell(column, 0));
        BubbleEntityExtension::OnBubbleHang(*bubble);
        BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
        // Place and speed are set after the release, replacing whatever the bubble had from its
        // cell.
        graphic->transform()->SetPosition({at.x, at.y, 0.0f});
        graphic->m_rigidbody2D->SetVelocity(velocity);
        return bubble;
    }
    // A falling body of a test's own on `layer`, with a probe as its collectable when asked.
    static GameObject* Body(int layer, bool collectable, Vector2 at) {
        GameObject* object = GameObject::Create("Body");
        object->SetLayer(layer);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        // Already moving down, since the collector ignores what passes upward.
        object->AddComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -1.0f});
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        if (collectable) object->AddComponent<Probe>();
        return object;
    }

    // Counts everything under the hang root, the pops of collected bubbles included, so it reaches
    // zero only when those have ended as well.
    int Falling() const { return rig->env->m_hangRootTr()->childCount(); }
};

TEST_F(Collectors, BubblesFallingInScoreEachWithOneSoundAFrameAndLeaveTheScene) {
    // Two side by side enter in the same physics step, a third a little later.
    Drop(1, {-1.0f, kCatchTop + 0.5f}, {0.0f, -1.0f});
    Drop(2, {1.0f, kCatchTop + 0.5f}, {0.0f, -1.0f});
    // Starts 1.5 above the other two, so its catch falls in a later frame and makes a second
    // sound.
    Drop(3, {0.0f, kCatchTop + 2.0f}, {0.0f, -1.0f});
    // Both catches are already in the score when this returns, so the sound count below covers the
    // pair.
    ASSERT_TRUE(StepUntil([&] { return score->m_score() == 2 * kCatch; }, 60));
    EXPECT_EQ(Heard("Sfx_Bubble_Hit"), 1) << "two catches in one frame make one sound";
    ASSERT_TRUE(StepUntil([&] { return score->m_score() == 3 * kCatch; }, 60));
    EXPECT_EQ(Heard("Sfx_Bubble_Hit"), 2);

    // Each ends with its pop, which goes with the falling bubbles and ends by itself.
    EXPECT_TRUE(StepUntil([&] { return Falling() == 0; }, 60));
    EXPECT_EQ(GraphicsOut(), 0);
    EXPECT_EQ(score->m_score(), 3 * kCatch);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(Collectors, ABubbleMovingUpThroughTheZoneIsTakenOnlyWhenItComesBackDown) {
    // From under the zone, fast enough to leave it at the top before it turns.
    Drop(1, {0.0f, kCatchTop - 2.7f}, {0.0f, 9.0f});
    StepFrames(40);
    // An ASSERT, because the next line takes child 0 and needs it to exist.
    ASSERT_EQ(Falling(), 1);
    EXPECT_GT(rig->env->m_hangRootTr()->GetChild(0)->position().y, kCatchTop + 0.4f) << "out at the top";
    EXPECT_EQ(score->m_score(), 0) << "passed upward, ignored";
    EXPECT_EQ(Heard("Sfx_Bubble_Hit"), 0);
    EXPECT_TRUE(StepUntil([&] { return Falling() == 0; }, 120));
    EXPECT_EQ(score->m_score(), kCatch);
    EXPECT_EQ(Heard("Sfx_Bubble_Hit"), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(Collectors, OnlyAFallingThingWithACollectablePartIsTaken) {
    // `collected` is how often the probe is asked and `scores` how many catches pay; they differ
    // when the probe refuses. A null `error` means that the log must stay free of errors.
    struct Case {
        const char* name;
        int layer;
        bool collectable;
        bool accepts;
        int collected;
        int scores;
        const char* error;
    } cases[] = {
        {"a body on another layer", 0, true, true, 0, 0, nullptr},
        {"a falling body with nothing to collect", BubbleLayer::HangLayerIndex, false, true, 0, 0,
         "Collision with hang layer, but it has no EntityBase"},
        {"a falling body with a collectable part", BubbleLayer::HangLayerIndex, true, true, 1, 1, nullptr},
        {"one that refuses the catch scores nothing", BubbleLayer::HangLayerIndex, true, false, 1, 0,
         nullptr},
    };
    // The score is not reset between cases, so the expected total runs along: 0, 0, then one
    // catch, and still one after the refusal.
    int scored = 0;
    for (const Case& c : cases) {
        logs().Clear();
        GameObject* body = Body(c.layer, c.collectable, {0.0f, kCatchTop + 0.5f});
        // Set before the first step, so the answer is in place when the body reaches the zone. The
        // case without a collectable has no probe and skips this.
        if (Probe* probe = body->GetComponent<Probe>()) probe->accepts = c.accepts;
        StepFrames(30);
        if (const Probe* probe = body->GetComponent<Probe>()) {
            EXPECT_EQ(probe->collected, c.collected) << c.name;
        }
        scored += c.scores * kCatch;
        EXPECT_EQ(score->m_score(), scored) << c.name;
        EXPECT_EQ(logs().ErrorCount(), c.error ? 1 : 0) << c.name << testing::PrintToString(logs().Lines());
        if (c.error) {
            EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, c.error)) << c.name;
        }
        // Removed before the next case, which drops its body from the same point.
        engine::Object::Destroy(body);
        StepFrames(1);
    }
}

TEST_F(Collectors, APooledEntityThatFallsInGoesBackToItsPool) {
    world().templates().Register("Falling", [](GameObject& root) {
        root.SetLayer(BubbleLayer::HangLayerIndex);
        root.AddComponent<Play::ParticleEntity>();
        // The part that answers the collector here: once collected, the entity is expected back in
        // its pool.
        root.AddComponent<Play::DespawnOnCollect>();
        root.AddComponent<engine::Rigidbody2D>();
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    });
    GameObject* falling = engine::Object::Instantiate("Falling");
    // Left active, the template would fall as well and could be caught in place of the spawned
    // entity.
    falling->SetActive(false);
    auto* entityTemplate = falling->GetComponent<Play::ParticleEntity>();
    PoolExtensions::CreatePool(entityTemplate, 0, 0);

    Play::ParticleEntity* entity = PoolExtensions::SpawnEntity(entityTemplate);
    ASSERT_NE(entity, nullptr);
    entity->transform()->SetPosition({2.0f, kCatchTop + 0.5f, 0.0f});
    // The entity is still read after its catch, which works because it goes back to the pool and
    // is not destroyed.
    EXPECT_TRUE(StepUntil([&] { return !entity->IsSpawned(); }, 60));
    EXPECT_EQ(score->m_score(), kCatch);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(Collectors, WhatGetsPastTheCollectorIsRemovedFarBelowWithAnError) {
    // Under the catch zone already, so it is never caught.
    BubbleEntity* bubble = Drop(1, {0.0f, kCatchTop - 3.0f}, {0.0f, -1.0f});
    // Read while the bubble is still in play; by the time the log is checked it has been taken
    // away.
    const std::string type = BubbleType::TypeToName(bubble->m_bubbleType());
    GameObject* stray = Body(0, false, {4.0f, kCatchTop - 3.0f});
    // The limit is far higher than in the other tests, as the bubble has a long way to fall before
    // it is removed.
    ASSERT_TRUE(StepUntil([&] { return Falling() == 0; }, 400));
    EXPECT_EQ(GraphicsOut(), 0);
    EXPECT_EQ(score->m_score(), 0);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "CollectEscapeBubble " + type))
        << testing::PrintToString(logs().Lines());
    // The result is not checked here: if the second error never comes, the expectations below fail
    // and print the log.
    StepUntil([&] { return logs().ErrorCount() == 2; }, 60);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Bug here")) << "a body on another layer";
    // One error for the bubble and one for the stray body, so neither may be reported twice.
    EXPECT_EQ(logs().ErrorCount(), 2) << testing::PrintToString(logs().Lines());
    engine::Object::Destroy(stray);
}

// A catch zone of its own under a plain collector, away from the scene's collectors: it puffs at its
// spawn point for every catch and makes its catch sound once a frame; the manager ends what it caught.
TEST_F(Collectors, ACatchZoneShowsAPuffForEachCatchAndOneSoundAFrame) {
    GameObject* manager = GameObject::Create("Buckets");
    // The zone sits at the manager's place, x = 30, and its 4 x 1 box covers x 28..32 and y
    // -0.5..0.5; the drops at x = 29 and 31 start above it.
    manager->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    manager->AddComponent<Play::SimpleBubbleCollectorManager>();
    GameObject* zoneObject = GameObject::Create("Bucket", manager->transform());
    auto* box = zoneObject->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({4.0f, 1.0f});
    auto* zone = zoneObject->AddComponent<Play::BubbleCollector>();
    zone->_scoreSpawnPoint = GameObject::Create("ScorePoint", zoneObject->transform());
    zone->m_particleCollectTemplate = rig->factory->m_particleCloudOffTemplate;
    // Nothing assigned the manager to the zone; it has to come up with the one on its parent
    // object.
    EXPECT_EQ(zone->m_collectorManager(), manager->GetComponent<Play::SimpleBubbleCollectorManager>());

    Drop(1, {29.0f, 1.0f}, {0.0f, -1.0f});
    Drop(2, {31.0f, 1.0f}, {0.0f, -1.0f});
    ASSERT_TRUE(StepUntil([&] { return Falling() == 0; }, 60));
    // The puffs are made as children of the spawn point, so two catches leave two children there.
    EXPECT_EQ(zone->m_scoreSpawnPoint()->transform()->childCount(), 2);
    // Both bubbles start at the same height and speed, so they enter together and share one sound.
    EXPECT_EQ(Heard("Sfx_Bucket_Plop"), 1);
    EXPECT_EQ(score->m_score(), 0) << "the plain collector scores only what falls into itself";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
