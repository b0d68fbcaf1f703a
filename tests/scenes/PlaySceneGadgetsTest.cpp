/*
 * Runs the gadgets of the drop area, dragonflies or snowmen depending on the episode, in the real
 * play scene with its physics, score and sound. Tests drive GadgetManager through spawn and
 * despawn events, direct calls, real shots or a bubble dropped on a gadget. A spawned dragonfly
 * takes a free point, flies in and hovers there; a despawned one gives the point back, flies out
 * and sleeps in the pool until it is needed again. Most checks depend on that order, so tests wait
 * for the hovering state before they act. The manager's list holds only the standing gadgets, not
 * those on their way out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "goals/DragonFlyEntity.h"
#include "goals/GadgetManager.h"
#include "goals/GadgetPool.h"
#include "goals/SnowMan.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleScoreManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LogicManager.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;
using Play::DragonFlyEntity;
using Play::GadgetEntity;
using Play::GadgetManager;

// Episode numbers that Level() writes into the definition; they decide which kind of gadget
// appears.
constexpr int kMeadow = 1;     // dragonflies
constexpr int kMountains = 3;  // snowmen

// The drop area's gadgets in the real play scene: a few bubbles on the roof that nothing pops, one of
// them carrying the animal to save.
class PlaySceneGadgets : public PlayTurnFixture {
protected:
    // Hides the base fixture's Level(), which gives the live board, so code in this class has to
    // write PlayTurnFixture::Level() for that one. The three bubbles side by side at columns 0 to
    // 2 form the group that a matching shot can pop.
    static std::shared_ptr<LevelItemFullDefinition> Level(int episode) {
        std::shared_ptr<LevelItemFullDefinition> definition =
            Board(TargetType::SaveAnimal,
                  {{0, kRoofRow},
                   {1, kRoofRow},
                   {2, kRoofRow},
                   {8, kRoofRow, BubbleType::RandomBubble, BubbleAttrFlagType::AttachedAnimal}});
        definition->m_episodeName = episode;
        return definition;
    }
    static GadgetManager* Gadgets() { return CachedComponent<GadgetManager>::Instance(); }
    // A copy of the manager's list as plain pointers. Tests keep it across a despawn to look at
    // gadgets that have left the list; the pointers stay usable because a gadget goes back to the
    // pool and is not destroyed.
    static std::vector<GadgetEntity*> Standing() {
        std::vector<GadgetEntity*> standing;
        for (const engine::Ref<GadgetEntity>& gadget : Gadgets()->m_entityList())
            standing.push_back(gadget.get());
        return standing;
    }
    // The point is stored in the manager's local space and has to be turned into world space
    // before it can be compared with At().
    static Vector2 RestingPoint(const GadgetEntity& gadget) {
        return Gadgets()->transform()->TransformPoint(gadget.m_spawnLocalPosition);
    }
    // Hides the base fixture's At(cell), which looks up a bubble, so that one needs its class name
    // in front as well.
    static Vector2 At(const GadgetEntity& gadget) { return gadget.transform()->position(); }
    // For the meadow only: the cast to DragonFlyEntity is unchecked and would be undefined
    // behaviour on a snowman. Waits at most 300 frames and returns false if some dragonfly is not
    // hovering by then.
    bool AllHover() {
        return StepUntil(
            [] {
                const std::vector<GadgetEntity*> standing = Standing();
                // all_of is true for an empty range, so without the first test the wait would end
                // at once before any gadget has come in.
                return !standing.empty() && std::ranges::all_of(standing, [](GadgetEntity* g) {
                    return static_cast<DragonFlyEntity*>(g)->currentState() == DragonFlyEntity::State::Idle;
                });
            },
            300);
    }
    // Room for every gadget: the shipped spacing may leave fewer than four points in the band.
    static void CrowdTheBand() {
        // Sets the smallest distance between two points. The points are built from it, so the list
        // has to be made anew after the change.
        Gadgets()->outerSize = 0.8f;
        Gadgets()->CreateSpawnPoint();
    }
    static int Score() { return CachedComponent<Play::BubbleScoreManager>::Instance()->m_score(); }
    // A bubble of the board let go at `at`, moving at `velocity`.
    static engine::Rigidbody2D* Drop(Vector2 at, Vector2 velocity) {
        // Uses up a bubble of the board, so the board must still hold one. The bubble is let go
        // first and only then placed and given its speed, so both values are the ones it starts
        // falling with. The returned body belongs to the bubble's graphic and is there for reading
        // its velocity.
        BubbleEntity* bubble = PlayTurnFixture::Level()->m_bubbleLists().First()->Value();
        BubbleEntityExtension::OnBubbleHang(*bubble);
        BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
        graphic->transform()->SetPosition({at.x, at.y, 0.0f});
        graphic->m_rigidbody2D->SetVelocity(velocity);
        return graphic->m_rigidbody2D.get();
    }
    // Lists the bounces heard so far, oldest first, and never clears them. Tests therefore compare
    // sizes or look at the tail. The sound system must be running on the null backend, as the cast
    // result is used unchecked.
    std::vector<std::string> Bounces() {
        auto* backend =
            dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
        std::vector<std::string> heard;
        for (const std::string& sound : backend->PlayedSounds())
            if (sound.find("DragonFly_Bounce") != std::string::npos) heard.push_back(sound);
        return heard;
    }
    void ExpectNoErrors() { EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines()); }
};

TEST_F(PlaySceneGadgets, TwoComeInFromTheScreenSideAtTheStartToTwoFreePointsOfTheDropArea) {
    // Loads without waiting for the turret as OpenLevel does, because the gadgets have to be
    // caught as they appear, while they are still at the edge of the screen.
    LoadLevel(Level(kMeadow));
    ASSERT_TRUE(StepUntil([] { return Gadgets() && Gadgets()->m_gadgetCount() == 2; }, 600));
    const engine::Camera* camera = CachedComponent<Play::GamePlayUIManager>::Instance()->m_gameCamera();
    // The orthographic size is half the height of the view, so times the aspect it gives half the
    // width: a size of 5 at an aspect of 0.5 puts the right edge at 2.5.
    const float halfWidth = camera->orthographicSize() * camera->aspect();
    const std::vector<GadgetEntity*> gadgets = Standing();
    for (GadgetEntity* gadget : gadgets) {
        // Off the right edge, where the manager stands, at a height in [-1, 1); at most a frame on.
        EXPECT_NEAR(At(*gadget).x, halfWidth, 0.1f);
        EXPECT_GE(At(*gadget).y, -1.1f);
        EXPECT_LT(At(*gadget).y, 1.1f);
    }
    ASSERT_TRUE(AllHover());
    const engine::Rect& area = Gadgets()->m_regionList().front();
    const std::vector<Vector2>& free = Gadgets()->m_spawnPositionList();
    for (GadgetEntity* gadget : gadgets) {
        const Vector2 rest = RestingPoint(*gadget);
        EXPECT_LT(Vector2::Distance(At(*gadget), rest), 1e-3f) << "it hovers at its point";
        EXPECT_TRUE(rest.x >= area.xMin() - 1e-3f && rest.x <= area.xMax() + 1e-3f &&
                    rest.y >= area.yMin() - 1e-3f && rest.y <= area.yMax() + 1e-3f);
        EXPECT_TRUE(std::ranges::none_of(free, [rest](Vector2 p) {
            return Vector2::Distance(p, rest) < 1e-3f;
        })) << "a taken point is not free";
    }
    // Points are at least outerSize apart, so two gadgets at rest keep that distance; the small
    // tolerance absorbs rounding.
    EXPECT_GE(Vector2::Distance(RestingPoint(*gadgets[0]), RestingPoint(*gadgets[1])),
              Gadgets()->outerSize - 1e-3f);
    // The band's left edge was moved to its gap inside the play area.
    EXPECT_NEAR(area.xMin(), PlayTurnFixture::Level()->m_playArea().xMin() + Gadgets()->rightLeftPadding,
                1e-3f);
    ExpectNoErrors();
}

// The first half lets physics make a real hit for the score and the sound. The second half raises
// the collision event by hand, because the sound steps depend on the exact time between hits.
TEST_F(PlaySceneGadgets,
       ABubbleFallingOnAHoveringDragonflyScoresAHundredAndHitsInQuickSuccessionStepTheSound) {
    ASSERT_TRUE(OpenLevel(Level(kMeadow)));
    ASSERT_TRUE(AllHover());
    GadgetEntity* gadget = Standing().front();
    const int before = Score();
    Drop(At(*gadget) + Vector2{0.0f, 0.8f}, {0.0f, -1.0f});
    // Waits for at least the points of one hit and then checks for exactly that many, so a contact
    // counted twice in one frame fails the next line.
    ASSERT_TRUE(StepUntil([&] { return Score() >= before + DragonFlyEntity::kHitScore; }, 120));
    EXPECT_EQ(Score(), before + DragonFlyEntity::kHitScore);
    ASSERT_EQ(Bounces().size(), 1u);
    EXPECT_NE(Bounces()[0].find("Bounce_1"), std::string::npos);

    // Hits 0.5 s apart step through the three sounds; after a pause of more than a second it starts again.
    StepFrames(120);
    // Frames before each hit. The first comes after the pause of 120 frames and gives sound 1, the
    // next two follow after 30 frames each and give 2 and 3, and the 90 frames before the last are
    // more than a second, so it is back to 1.
    for (int wait : {0, 30, 30, 90}) {
        StepFrames(wait);
        gadget->m_onCollision.Raise(gadget);
    }
    const std::vector<std::string> heard = Bounces();
    // One bounce from the drop and four raised here make at least five. The dropped bubble may
    // have touched the dragonfly again during the pause, so only the last four are compared.
    ASSERT_GE(heard.size(), 5u);
    const std::vector<std::string> last(heard.end() - 4, heard.end());
    const char* expected[] = {"Bounce_1", "Bounce_2", "Bounce_3", "Bounce_1"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(last[i].find(expected[i]), std::string::npos) << i << ": " << last[i];
    ExpectNoErrors();
}

// Two gadgets stand after the start and two events fill the band. With the others raised to level
// 2, the first is the only one left at level 1, so the result does not depend on how ties are
// broken.
TEST_F(PlaySceneGadgets, WithFourStandingAMatchLevelsUpTheWeakestInstead) {
    ASSERT_TRUE(OpenLevel(Level(kMountains)));
    CrowdTheBand();
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    ASSERT_EQ(Gadgets()->m_gadgetCount(), GadgetManager::kMaxGadgetCount);
    const std::vector<GadgetEntity*> four = Standing();
    four[1]->LevelUp();
    four[2]->LevelUp();
    four[3]->LevelUp();
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(Gadgets()->m_gadgetCount(), GadgetManager::kMaxGadgetCount) << "no fifth";
    EXPECT_EQ(four[0]->m_level, 2) << "the one still at level 1 went up";
    // All four are at level 2 now, so the lowest is 2 as well.
    EXPECT_EQ(Gadgets()->PickLowestLevelBubble()->m_level, 2);
    ExpectNoErrors();
}

// Forces the case where a spawn finds the pool empty: the two that were sent away are still flying
// and cannot be used again yet, so the spawn has to create gadgets instead of failing.
TEST_F(PlaySceneGadgets, AnEmptyPoolMakesANewGadgetWhileOthersStillFlyOut) {
    ASSERT_TRUE(OpenLevel(Level(kMeadow)));
    CrowdTheBand();
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    ASSERT_EQ(Gadgets()->m_gadgetCount(), GadgetManager::kMaxGadgetCount);
    // Two fly out and are not yet back in the pool, which the four standing emptied: the next two
    // spawns are new dragonflies.
    GameEvent::DespawnGadget();
    GameEvent::DespawnGadget();
    const Play::GadgetPool* pool = Gadgets()->m_pool.get();
    // Must hold before the next spawns, otherwise they would take pooled dragonflies and nothing
    // new would be made.
    ASSERT_EQ(pool->m_count(), 0);
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(Gadgets()->m_gadgetCount(), GadgetManager::kMaxGadgetCount);
    for (GadgetEntity* gadget : Standing())
        EXPECT_TRUE(gadget->gameObject()->activeSelf());
    ASSERT_TRUE(AllHover());
    // Counts inactive ones too: the first four, two of which were sent away, plus the two newly
    // made.
    EXPECT_EQ(Gadgets()->GetComponentsInChildren<DragonFlyEntity>(true).size(), 6u);
    // Once the two that left are back, the pool holds them.
    EXPECT_TRUE(StepUntil([pool] { return pool->m_count() == 2; }, 300));
    ExpectNoErrors();
}

TEST_F(PlaySceneGadgets, AMissSendsOneAwayToTheScreenSideAndItsPointIsFreeAgain) {
    ASSERT_TRUE(OpenLevel(Level(kMeadow)));
    ASSERT_TRUE(AllHover());
    // Leaves a single dragonfly, so that the second of the two notices below meets an empty list
    // and has to do nothing.
    Gadgets()->DespawnRandom(0.0f);
    ASSERT_EQ(Gadgets()->m_gadgetCount(), 1);
    auto* gadget = static_cast<DragonFlyEntity*>(Standing().front());
    const Vector2 rest = RestingPoint(*gadget);
    const std::size_t bounces = Bounces().size();
    // A miss raises two despawn notices: the first sends it away, the second finds none.
    GameEvent::DespawnGadget();
    GameEvent::DespawnGadget();
    EXPECT_EQ(Gadgets()->m_gadgetCount(), 0);
    // The point given back is appended to the free list, so it is found at the end.
    EXPECT_LT(Vector2::Distance(Gadgets()->m_spawnPositionList().back(), rest), 1e-3f);
    EXPECT_EQ(gadget->currentState(), DragonFlyEntity::State::Exiting);
    // On its way out a bubble meeting it is no hit: no bounce sound (and no points).
    Drop(At(*gadget) + Vector2{0.0f, 0.6f}, {0.0f, -2.5f});
    ASSERT_TRUE(StepUntil([gadget] { return !gadget->gameObject()->activeSelf(); }, 300));
    EXPECT_EQ(gadget->currentState(), DragonFlyEntity::State::Sleep);
    EXPECT_EQ(gadget->transform()->parent(), Gadgets()->m_pool->transform());
    // Another 60 frames, so a bounce that came late would still be counted.
    StepFrames(60);
    EXPECT_EQ(Bounces().size(), bounces) << "no hit while it leaves";
    ExpectNoErrors();
}

// Through the player's own shots: one that matches nothing sends two away, one that pops a group brings
// one in from where it attached.
TEST_F(PlaySceneGadgets, AMissedShotSendsTwoAwayAndAMatchingOneBringsOneInFromItsCell) {
    ASSERT_TRUE(OpenLevel(Level(kMeadow)));
    ASSERT_TRUE(AllHover());
    ASSERT_EQ(Gadgets()->m_gadgetCount(), 2);
    const std::vector<GadgetEntity*> first = Standing();
    const HexPoint group = CellAt(1, kRoofRow);
    // The bubbles that the front bubble would join if it landed in the cell, without the shot
    // itself. The turret has to be loaded, as the front bubble is dereferenced; fireAt checks that
    // before it calls its filter.
    const auto groupAt = [](HexPoint cell) {
        const BubbleEntity* front = AutoPlay::TurretHand::FrontBubble();
        AutoPlay::AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *PlayTurnFixture::Level());
        return chooser.GroupAt(*front, cell);
    };
    // Keeps only the aims whose landing cell passes the filter, lets the chooser pick one, shoots
    // and waits for the board to settle. False means an empty turret, no suitable aim, a failed
    // shot or a board that did not settle.
    const auto fireAt = [&](auto wanted) {
        const BubbleEntity* front = AutoPlay::TurretHand::FrontBubble();
        if (!front) return false;
        AutoPlay::AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *PlayTurnFixture::Level());
        std::vector<AutoPlay::AimChooser::Candidate> fan = Fan();
        std::erase_if(fan, [&](const AutoPlay::AimChooser::Candidate& c) { return !wanted(c.cell); });
        const std::optional<AutoPlay::AimChooser::Candidate> choice = chooser.Choose(*front, fan);
        return choice && Shoot(choice->dir) && Settles();
    };

    ASSERT_TRUE(fireAt([&](HexPoint cell) { return groupAt(cell).empty(); })) << "a shot that joins nothing";
    // A single miss empties the area because it raises two despawn notices and two dragonflies
    // were standing.
    EXPECT_EQ(Gadgets()->m_gadgetCount(), 0);
    for (GadgetEntity* gadget : first)
        EXPECT_NE(static_cast<DragonFlyEntity*>(gadget)->currentState(), DragonFlyEntity::State::Idle);

    std::optional<HexPoint> target;
    for (const AutoPlay::AimChooser::Candidate& c : Fan()) {
        const std::vector<BubbleEntity*> joined = groupAt(c.cell);
        // Two joined bubbles and the shot make a group of three. The bubble at column 1 has to be
        // among them, since the check below looks at its cell. If several aims qualify, the last
        // one in the fan is kept.
        if (joined.size() >= 2 && std::ranges::find(joined, PlayTurnFixture::At(group)) != joined.end())
            target = c.cell;
    }
    ASSERT_TRUE(target.has_value());
    const Vector2 cell = PlayTurnFixture::Level()->CubicToWorldPosition(*target);
    // Records where the spawn calls come from and leaves out those flagged random.
    struct Calls {
        std::vector<Vector2> from;
        void OnSpawn(engine::Vector3 at, bool random) {
            if (!random) from.push_back(at);
        }
    } calls;
    GameEvent::m_spawnGadgetEvent.Subscribe(&calls, &Calls::OnSpawn);
    const bool fired = fireAt([&](HexPoint c) { return c == *target; });
    // Unsubscribed before the assert on the stored result: a failing ASSERT returns from the test
    // at once and would leave the static event pointing at the dead local object.
    GameEvent::m_spawnGadgetEvent.Unsubscribe(&calls, &Calls::OnSpawn);
    ASSERT_TRUE(fired);
    EXPECT_FALSE(Occupied(group)) << "the group popped";
    ASSERT_EQ(calls.from.size(), 1u) << "one match, one call";
    EXPECT_LT(Vector2::Distance(calls.from.front(), cell), 1e-3f) << "from the cell the shot took";
    ASSERT_EQ(Gadgets()->m_gadgetCount(), 1);
    GadgetEntity* arrived = Standing().front();
    ASSERT_TRUE(AllHover());
    EXPECT_LT(Vector2::Distance(At(*arrived), RestingPoint(*arrived)), 1e-3f);
    ExpectNoErrors();
}

// First half: a dragonfly sent away in mid-flight is put on its resting point before it leaves.
// Second half: a restart empties the area without any flight out.
TEST_F(PlaySceneGadgets, OneSentAwayWhileFlyingInFirstReachesItsPointAndARestartTakesAllBackAtOnce) {
    ASSERT_TRUE(OpenLevel(Level(kMeadow)));
    ASSERT_TRUE(AllHover());
    // Clears the area so that the dragonfly spawned next is the only one and DespawnRandom can
    // pick no other.
    while (Gadgets()->m_gadgetCount() > 0)
        Gadgets()->DespawnRandom(0.0f);
    auto* gadget = static_cast<DragonFlyEntity*>(Gadgets()->SpawnGadget({-3.0f, 0.0f}));
    ASSERT_NE(gadget, nullptr);
    StepFrames(2);
    ASSERT_EQ(gadget->currentState(), DragonFlyEntity::State::Entering);
    const Vector2 rest = RestingPoint(*gadget);
    Gadgets()->DespawnRandom(-1.0f);
    EXPECT_LT(Vector2::Distance(At(*gadget), rest), 1e-3f) << "it jumped to its point";
    EXPECT_EQ(gadget->currentState(), DragonFlyEntity::State::Exiting);

    // A restart sends the standing ones back at once, without a flight.
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    GameEvent::SpawnGadget({0.0f, 0.0f, 0.0f}, false);
    ASSERT_TRUE(AllHover());
    // Taken before the restart, because the manager's list is empty afterwards.
    const std::vector<GadgetEntity*> before = Standing();
    // A restart waits for the start sequence, which goes on a while after the turret is free.
    ASSERT_TRUE(
        StepUntil([] { return !CachedComponent<Play::LogicManager>::Instance()->IsLogicRunning(); }, 600));
    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(StepUntil([] { return Gadgets()->m_gadgetCount() == 0; }, 120));
    // Checked as soon as the count reaches 0: a flight out would still leave them active and in
    // the Exiting state.
    for (GadgetEntity* g : before) {
        EXPECT_FALSE(g->gameObject()->activeSelf());
        EXPECT_EQ(static_cast<DragonFlyEntity*>(g)->currentState(), DragonFlyEntity::State::Sleep);
    }
    // The restart also sets the bounce sounds back to the first step.
    EXPECT_EQ(Gadgets()->m_curBounceTypeIndex(), 0);
    ExpectNoErrors();
}

TEST_F(PlaySceneGadgets, ASnowmanShowsItsLevelAndKicksASlowBubbleUpOrLeftForNoPoints) {
    ASSERT_TRUE(OpenLevel(Level(kMountains)));
    ASSERT_GE(Gadgets()->m_gadgetCount(), 1);
    auto* snowMan = dynamic_cast<Play::SnowMan*>(Standing().front());
    ASSERT_NE(snowMan, nullptr) << "the mountains have snowmen";
    const auto shown = [](const engine::Ref<engine::SpriteRenderer>& part) { return part->enabled(); };
    struct Look {
        int level;
        bool tie;
        bool hat;
    };
    // One entry per pass, with a LevelUp after each: the tie belongs to level 2 only and the hat
    // replaces it at level 3. The repeated last entry shows that a further LevelUp at level 3
    // changes nothing.
    const Look looks[] = {{1, false, false}, {2, true, false}, {3, false, true}, {3, false, true}};
    for (const Look& look : looks) {
        EXPECT_EQ(snowMan->m_level, look.level);
        EXPECT_EQ(shown(snowMan->m_spriteRenderer_Tie), look.tie) << look.level;
        EXPECT_EQ(shown(snowMan->m_spriteRenderer_Hat), look.hat) << look.level;
        EXPECT_EQ(snowMan->m_spriteRenderer_highlight->sprite(),
                  look.level == 3 ? snowMan->m_spriteHighlight_WithHat : snowMan->m_spriteHighlight_Normal);
        snowMan->LevelUp();
    }

    const int before = Score();
    const Vector2 top = At(*snowMan) + Vector2{0.0f, 0.55f};
    engine::Rigidbody2D* body = Drop(top, {0.0f, -1.0f});
    float fastestUp = 0.0f;
    float mostRight = -1.0f;
    // The moment of the kick is not known in advance, so the extremes over 30 frames are kept. The
    // bubble falls straight down with a sideways speed near 0, so mostRight stays within 0.01
    // unless the kick sends it to the right.
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        fastestUp = std::max(fastestUp, body->velocity().y);
        mostRight = std::max(mostRight, body->velocity().x);
    }
    EXPECT_GT(fastestUp, 2.0f) << "kicked up";
    EXPECT_LE(mostRight, 0.01f) << "never to the right";
    // Unlike a dragonfly, a snowman gives no points for a hit.
    EXPECT_EQ(Score(), before);
    ExpectNoErrors();
}

}  // namespace
}  // namespace KelvoGame::Bubble
