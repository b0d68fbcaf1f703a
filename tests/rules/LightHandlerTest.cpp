#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TurnTest.h"
#include "app/audio/SfxSoundEntity.h"
#include "presentation/LightningVisualEffect.h"
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

struct LightLog {
    List<BubbleEntity*> struck;
    int raised = 0;
    void On(BubbleEntity*, const List<BubbleEntity*>& list) {
        struck = list;
        ++raised;
    }
};

// The roof row 0 and a full row -1 hold row -2, where the light goes off.
class Strike : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column <= 10; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        for (int column = 0; column <= 9; ++column)
            SpawnShown(Cell(column, -1), BubbleType::RegularBubble, Color::Green);
        context().m_onLightBubblesEvent.Subscribe(&log, &LightLog::On);
    }
    void TearDown() override { context().m_onLightBubblesEvent.Unsubscribe(&log, &LightLog::On); }

    BubbleEntity* SetOffLight(int column, int row) {
        BubbleEntity* light = SpawnShown(Cell(column, row), BubbleType::LightBubble, Color::None);
        StepFrames(1);
        EXPECT_TRUE(Settle());
        light->m_isPendingDestroy = true;
        context().m_bubbleEffectQueue.push(light);
        return light;
    }

    LightLog log;
};

// Whatever their colour or cover, the bubbles of the row go, in scan order: from the light leftwards to
// the row's start, then rightwards to its end. A ghost stands; an award is set off rather than taken; a
// bomb is taken without going off.
TEST_F(Strike, TakesTheWholeRowInScanOrderButTheGhost) {
    BubbleEntity* red = SpawnShown(Cell(0, -2), BubbleType::RegularBubble, Color::Red);
    BubbleEntity* iced =
        SpawnShown(Cell(1, -2), BubbleType::RegularBubble, Color::Red, BubbleAttrFlagType::Ice);
    BubbleEntity* ghost = SpawnShown(Cell(2, -2), BubbleType::GhostBubble, Color::None);
    BubbleEntity* bomb = SpawnKind(BubbleType::BombBubble, 3, -2, Color::None);
    BubbleEntity* clouded =
        SpawnShown(Cell(5, -2), BubbleType::RegularBubble, Color::Red, BubbleAttrFlagType::Cloud);
    BubbleEntity* award = SpawnShown(Cell(6, -2), BubbleType::Award3Bubble, Color::None);
    BubbleEntity* blue = SpawnShown(Cell(8, -2), BubbleType::RegularBubble, Color::Blue);
    BubbleEntity* light = SetOffLight(4, -2);

    StepFrames(1);
    EXPECT_EQ(log.raised, 1);
    EXPECT_EQ(log.struck, (List<BubbleEntity*>{bomb, iced, red, clouded, blue}));
    EXPECT_TRUE(ghost->m_isAlive());
    EXPECT_TRUE(award->m_isPendingDestroy);
    ASSERT_EQ(context().m_bubbleEffectQueue.size(), 1u);
    EXPECT_EQ(context().m_bubbleEffectQueue.front(), award);

    StepFrames(1);  // the award goes off; the light's removals start
    EXPECT_FLOAT_EQ(context().m_blockHangDelayTime, 0.5f);
    EXPECT_TRUE(award->m_isDestroyed);
    EXPECT_FALSE(light->m_isDestroyed) << "the light goes a frame after its strike shows";
    StepFrames(1);
    EXPECT_TRUE(light->m_isDestroyed);
    StepFrames(10);
    EXPECT_TRUE(blue->m_isAttachedToGrid) << "0.2 s has not passed";
    StepFrames(1);
    EXPECT_FALSE(blue->m_isAttachedToGrid);

    ASSERT_TRUE(Settle());
    for (int column : {0, 1, 3, 4, 5, 6, 8})
        EXPECT_EQ(At(column, -2), nullptr) << column;
    EXPECT_EQ(At(2, -2), ghost);
    EXPECT_EQ(score->m_score(), 0) << "a strike scores nothing";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

struct WindmillCase {
    const char* name;
    std::vector<Vector2Int> ring;  // the head first
};

class StrikeWindmill : public Strike, public testing::WithParamInterface<WindmillCase> {};

// A struck windmill falls whole instead of popping, whichever of its bubbles the row holds, and the
// board settles with nothing left chosen for removal.
TEST_P(StrikeWindmill, FallsWholeAndIsNeverPopped) {
    const WindmillCase& c = GetParam();
    BubbleEntity* head = rig->manager->CreateChainedBubble(c.ring, BubbleType::WindMillBubble, Color::Red);
    ASSERT_NE(head, nullptr);
    std::vector<BubbleEntity*> ring;
    for (Vector2Int point : c.ring)
        ring.push_back(At(point.x, point.y));
    SetOffLight(0, -2);
    StepFrames(2);
    for (std::size_t i = 0; i < ring.size(); ++i)
        EXPECT_TRUE(ring[i]->m_isDropping) << c.name << " member " << i;
    ASSERT_TRUE(Settle()) << c.name;
    EXPECT_EQ(score->m_score(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << c.name << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikeWindmill,
                         testing::Values(WindmillCase{"head in the row", {{4, -2}, {4, -3}, {5, -3}}},
                                         WindmillCase{"only a member in the row",
                                                      {{4, -3}, {4, -2}, {5, -3}}}),
                         [](const auto& param) { return std::to_string(param.index); });

// --- The bolt -----------------------------------------------------------------------------------------

struct BoltCase {
    const char* name;
    float x;         // of the light bubble
    bool rightEdge;  // where the thunder rolls off to
};

class Bolt : public TurnTest, public ::testing::WithParamInterface<BoltCase> {};

// The bolt starts where its light bubble was when it went off, even though the bubble goes in the same
// moment; the thunder rolls off at the nearer side, turned to face it (a bubble in the middle counts as
// right), and its sound sweeps across towards the other side. The bolt completes once and is back in its
// pool half a second later.
TEST_P(Bolt, StrikesFromItsBubbleAndRollsOffAtTheNearerSide) {
    const BoltCase& c = GetParam();
    auto* bolt =
        rig->factory->CreateEntity<Play::LightningVisualEffect>(TemplateName::VisualEffect_Lightning);
    ASSERT_NE(bolt, nullptr);
    int completions = 0;
    bolt->OnCompleteEvent.Subscribe(
        engine::Delegate<void()>::FromCallable([&completions] { ++completions; }));
    engine::GameObject* light = engine::GameObject::Create("Light");
    light->transform()->SetPosition({c.x, 1.0f, 0.0f});
    bolt->m_originatorObject = light;
    bolt->TriggerEffect();
    engine::Object::DestroyImmediate(light);

    const engine::Rect area = rig->level->m_playArea();
    const float edge = c.rightEdge ? area.xMax() : area.xMin();
    bool struck = false;
    bool rolled = false;
    for (const Play::ParticleEntity* particle : engine::Object::FindObjectsOfType<Play::ParticleEntity>()) {
        const engine::Vector3 at = particle->transform()->position();
        struck = struck || (std::abs(at.x - c.x) < 1e-4f && std::abs(at.y - 1.0f) < 1e-4f);
        if (std::abs(at.x - edge) < 1e-4f && std::abs(at.y - 1.0f) < 1e-4f)
            rolled = std::abs(particle->transform()->eulerAngles().y - (c.rightEdge ? 90.0f : 270.0f)) < 0.1f;
    }
    EXPECT_TRUE(struck) << "the strike at the light bubble";
    EXPECT_TRUE(rolled) << "the thunder at the edge, facing out";
    EXPECT_EQ(completions, 1);
    const auto* sound = engine::Object::FindObjectOfType<Audio::SfxSoundEntity>();
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->transform()->position().x, edge, 1e-4f);

    StepFrames(40);  // past the sweep and the bolt's half second
    EXPECT_NEAR(sound->transform()->position().x,
                edge + (c.rightEdge ? -1.0f : 1.0f) * Play::LightningVisualEffect::kSoundSweep, 1e-3f);
    EXPECT_FALSE(bolt->IsSpawned());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, Bolt,
                         ::testing::Values(BoltCase{"InTheMiddle", 0.0f, true},
                                           BoltCase{"OnTheLeft", -1.0f, false},
                                           BoltCase{"OnTheRight", 1.5f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace KelvoGame::Bubble
