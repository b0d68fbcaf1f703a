/*
 * Plays small levels in the wheel, classic and hit modes and checks how each goal counts, when it
 * completes and what it tells its listeners. Listen subscribes to the target of a level already
 * started, so a test that wants to hear a set-up calls StartAgain afterwards. Ghost, animal and
 * diamond goals count up towards a required number, while the shield goal counts down to zero.
 * Notices are kept in order in one list, which lets a test check their sequence as well as their
 * values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../rules/ModeTest.h"
#include "board/BubbleEntityExtension.h"
#include "core/GameEvent.h"
#include "goals/CollectionGameTarget.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/ClassicGameMode.h"
#include "rules/HitGameMode.h"
#include "rules/WheelGameMode.h"

namespace KelvoGame::Bubble {
namespace {

using Strings = std::vector<std::string>;

// Listens to a started level's goal: its set-up notice, both count changes and its completions.
class GoalTest : public ModeTest {
public:
    void Listen() {
        GameEvent::m_onGameTargetSetupEvent.Subscribe(this, &GoalTest::OnSetup);
        target()->m_onMaxCollectionCountChangeEvent.Subscribe(this, &GoalTest::OnMax);
        target()->m_onCurCollectionCountChangeEvent.Subscribe(this, &GoalTest::OnCur);
        target()->m_onTargetCompleteEvent.Subscribe(this, &GoalTest::OnComplete);
    }
    // The set-up event is static and outlives the fixture, so a subscription left behind would
    // point at a destroyed test. Tests that never call Listen come through here too.
    void TearDown() override {
        GameEvent::m_onGameTargetSetupEvent.Unsubscribe(this, &GoalTest::OnSetup);
        ModeTest::TearDown();
    }
    // What the play does at a restart, without reloading the board: a new game start.
    static void StartAgain() { CurrentEventManager::Publish(Play::Event::OnGameStartEvent{true}); }
    // Starts the match coroutine for one bubble and steps three frames, so that its effect on the
    // goal is in place when the caller reads the count.
    void Pop(BubbleEntity* bubble) {
        rig->animations->StartRoutine(rig->animations->MatchAnimationCoroutine(bubble, 0.0f));
        StepFrames(3);
    }
    std::vector<BubbleDefinition> RoofRow() const {
        std::vector<BubbleDefinition> roof;
        for (int column = 0; column < 11; ++column)
            roof.push_back(At(column, 0));
        return roof;
    }

    Strings heard;
    // Starts true, so a later false proves that OnSetup really ran.
    bool acquiredAtSetup = true;
    int completions = 0;

private:
    void OnSetup(Play::BaseGameTarget* goal) {
        heard.push_back("setup");
        acquiredAtSetup = goal->m_isTargetAcquired();
    }
    void OnMax(int count) { heard.push_back("max " + std::to_string(count)); }
    void OnCur(int count) { heard.push_back("cur " + std::to_string(count)); }
    void OnComplete() { ++completions; }
};

TEST_F(GoalTest, AGameStartClearsTheGoalThenSetsItUpRequiredCountFirst) {
    SetLevel(TargetType::SaveGhost, {At(3, 0, BubbleType::GhostBubble), At(5, 0, BubbleType::GhostBubble)});
    StartLevel<Play::WheelGameMode>();
    Listen();
    // One collect already sets the acquired flag for ghosts, which gives the restart something to
    // clear.
    target()->OnCollectTarget();
    ASSERT_TRUE(target()->m_isTargetAcquired());
    heard.clear();
    StartAgain();
    EXPECT_EQ(heard, (Strings{"setup", "max 2", "cur 0"}));
    EXPECT_FALSE(acquiredAtSetup) << "the goal clears its flag before the mode sets it up";
}

// The count starts from the 11 roof cells: the two plain bubbles bring it to 10 and 9, the wood
// bubble repeats 9, and the required 11 is told last.
TEST_F(GoalTest, TheDiamondGoalCountsWhatTheRoofShowsAndTellsTheCurrentCountFirst) {
    SetLevel(TargetType::Collection, {At(0, 0), At(1, 0), At(2, 0, BubbleType::WoodBubble)});
    StartLevel<Play::ClassicGameMode>();
    Listen();
    StartAgain();
    // Each covered roof cell is told as it is counted; the special bubble leaves its diamond showing.
    EXPECT_EQ(heard, (Strings{"setup", "cur 10", "cur 9", "cur 9", "max 11"}));
}

// Two ghosts make the required count 2, yet the first collect wins with the current count at 1.
TEST_F(GoalTest, AGhostCompletesTheGoalOnTheFirstCollect) {
    SetLevel(TargetType::SaveGhost, {At(3, 0, BubbleType::GhostBubble), At(5, 0, BubbleType::GhostBubble)});
    StartLevel<Play::WheelGameMode>();
    Listen();
    target()->OnCollectTarget();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target()->m_curCollectionCount(), 1);
    EXPECT_EQ(target()->m_maxCollectionCount(), 2);
    EXPECT_EQ(result(), GameResultType::Win);
}

TEST_F(GoalTest, AnimalsCompleteOnTheLastOneAndOnlyOnce) {
    SetLevel(TargetType::SaveAnimal, {At(0, 0), At(1, 0), At(2, 0)});
    StartLevel<Play::ClassicGameMode>();
    // The animals are tracked before the restart so that the set-up can count all three, which
    // makes the third collect the completing one.
    for (int column = 0; column < 3; ++column)
        rig->tracker->AddAnimalBubble(*BubbleAt(column, 0));
    StartAgain();
    Listen();
    target()->OnCollectTarget();
    target()->OnCollectTarget();
    EXPECT_EQ(completions, 0);
    target()->OnCollectTarget();
    EXPECT_EQ(completions, 1);
    target()->OnCollectTarget();
    EXPECT_EQ(target()->m_curCollectionCount(), 4);
    EXPECT_EQ(completions, 1) << "one completion per game";
}

// A covered roof cell does not count, so a full row starts at 0 and each destroyed bubble adds
// one: ten columns give 10, and the eleventh completes the goal.
TEST_F(GoalTest, DiamondsCompleteWhenTheLastRoofBubbleLeaves) {
    SetLevel(TargetType::Collection, RoofRow());
    StartLevel<Play::ClassicGameMode>();
    Listen();
    ASSERT_EQ(target()->m_curCollectionCount(), 0);
    for (int column = 0; column < 10; ++column)
        BubbleEntityExtension::DestroyBubble(*BubbleAt(column, 0));
    EXPECT_EQ(target()->m_curCollectionCount(), 10);
    EXPECT_EQ(completions, 0);
    BubbleEntityExtension::DestroyBubble(*BubbleAt(10, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(result(), GameResultType::Win);
}

// The count starts at 2, one for each shield and none for the plain bubble between them. The pop
// takes it to 1 and the hang removes the last.
TEST_F(GoalTest, EveryDragonShieldThePlayBreaksCountsAndTheLastWins) {
    SetLevel(TargetType::DestroyDevil,
             {At(3, 0, BubbleType::DragonShieldBubble), At(5, 0, BubbleType::DragonShieldBubble), At(4, 0)});
    StartLevel<Play::HitGameMode>();
    Listen();
    ASSERT_EQ(target()->m_curCollectionCount(), 2);
    Pop(BubbleAt(3, 0));
    EXPECT_EQ(target()->m_curCollectionCount(), 1);
    BubbleEntityExtension::OnBubbleHang(*BubbleAt(5, 0));  // cut loose, it falls: broken as well
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(result(), GameResultType::Win);
}

TEST_F(GoalTest, ShieldsClearedAwayByARestartAreNotCountedAsBroken) {
    SetLevel(TargetType::DestroyDevil,
             {At(3, 0, BubbleType::DragonShieldBubble), At(5, 0, BubbleType::DragonShieldBubble)});
    StartLevel<Play::HitGameMode>();
    Listen();
    mode->RestartGame();
    ASSERT_TRUE(StepUntil([this] { return mode->m_blockHandlerReasonType() == 0; }, 120));
    // This is the telling check: had the clearing been counted, losing both shields would have
    // completed the goal.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(target()->m_curCollectionCount(), 2);
    EXPECT_EQ(result(), GameResultType::None);
}

// What is missing is required minus reached. The turret is held when at least one unit is under
// way and the units cover that number: with 2 missing, two hold it and one does not. With nothing
// missing, zero units must not pass as cover.
struct TransitCase {
    const char* name;
    int required;
    int reached;
    int underWay;
    bool holdsTurret;
};

class GoalTransit : public GoalTest, public testing::WithParamInterface<TransitCase> {};

TEST_P(GoalTransit, TheTurretIsHeldOnlyWhileUnitsUnderWayCoverWhatIsMissing) {
    SetLevel(TargetType::SaveAnimal, {At(0, 0)});
    StartLevel<Play::ClassicGameMode>();
    target()->SetMaxCollectionCount(GetParam().required);
    target()->SetCurCollectionCount(GetParam().reached);
    for (int unit = 0; unit < GetParam().underWay; ++unit)
        target()->IncreateTargetIsOnGoing();
    EXPECT_EQ(target()->IsRemainderOnGoing(), GetParam().holdsTurret) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalTransit,
                         testing::Values(TransitCase{"two flying cover the two missing", 2, 0, 2, true},
                                         TransitCase{"one flying of two missing", 2, 0, 1, false},
                                         TransitCase{"nothing under way, nothing missing", 2, 2, 0, false},
                                         TransitCase{"nothing under way, goal of none", 0, 0, 0, false}));

// A goal that counts down starts with current equal to required, which would mean nothing missing
// in a goal that counts up. Here the current count itself is what is missing: 1 shield, covered by
// one unit.
TEST_F(GoalTest, AFreshHitGoalHoldsNoTurretThoughItsCountsAreEqual) {
    SetLevel(TargetType::DestroyDevil, {At(3, 0, BubbleType::DragonShieldBubble)});
    StartLevel<Play::HitGameMode>();
    EXPECT_FALSE(target()->IsRemainderOnGoing());
    target()->IncreateTargetIsOnGoing();
    EXPECT_TRUE(target()->IsRemainderOnGoing()) << "it counts down: one under way covers the last shield";
}

TEST_F(GoalTest, UnitsUnderWayAreResetWithTheGoalAndNeverGoBelowNone) {
    SetLevel(TargetType::SaveGhost, {At(3, 0, BubbleType::GhostBubble)});
    StartLevel<Play::WheelGameMode>();
    target()->IncreateTargetIsOnGoing();
    target()->IncreateTargetIsOnGoing();
    StartAgain();
    EXPECT_EQ(target()->m_targetIsOnGoingNum(), 0);
    // Without a floor at 0 this would leave -1, and the next unit sent out would not show in the
    // count.
    target()->DecreaseTargetIsOnGoing();  // a unit of the game before arrives
    EXPECT_EQ(target()->m_targetIsOnGoingNum(), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
