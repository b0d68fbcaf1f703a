#include <gtest/gtest.h>

#include "TurnTest.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

struct ScoreLog {
    std::vector<int> totals;
    void OnScoreChanged(int total) { totals.push_back(total); }
};

// Row 0 is the roof: a blue row. Under it a red pair, and a yellow bubble that only the reds hold.
class MatchTurn : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column < 4; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        red1 = SpawnShown(Cell(1, -1));
        red2 = SpawnShown(Cell(2, -1));
        yellow = SpawnShown(Cell(1, -2), BubbleType::RegularBubble, Color::Yellow);
        StepFrames(1);
    }

    BubbleEntity* red1 = nullptr;
    BubbleEntity* red2 = nullptr;
    BubbleEntity* yellow = nullptr;
};

TEST_F(MatchTurn, ThirdRedPopsTheGroupScoresItAndDropsWhatItHeld) {
    ScoreLog changes;
    score->m_onScoreChangedEvent.Subscribe(&changes, &ScoreLog::OnScoreChanged);
    BubbleEntity* shot = ShootInto(3, -1, red2);
    ASSERT_NE(shot, nullptr);
    StepFrames(1);  // the handlers take the shot and match it
    EXPECT_EQ(shot->m_effectedBubbleList, (List<BubbleEntity*>{shot, red2, red1}));
    for (BubbleEntity* red : {shot, red1, red2}) {
        EXPECT_TRUE(red->m_isPendingDestroy);
        EXPECT_EQ(red->m_matchType, BubbleMatchType::Color);
    }
    EXPECT_FALSE(yellow->m_isDropping) << "the hang search waits for the pops";

    ASSERT_TRUE(Settle());
    EXPECT_EQ(changes.totals, (std::vector<int>{100, 200, 300}));
    score->m_onScoreChangedEvent.Unsubscribe(&changes, &ScoreLog::OnScoreChanged);
    EXPECT_EQ(score->m_score(), 300);
    EXPECT_TRUE(yellow->m_isDropping);
    EXPECT_EQ(OnBoard(), 4);
    for (int column = 0; column < 4; ++column)
        EXPECT_NE(At(column, 0), nullptr);
    EXPECT_EQ(context().m_curPlayerBubble, nullptr);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A popped bubble tells the bubbles around it that it went: a frozen neighbour thaws, one further
// away stays frozen.
TEST_F(MatchTurn, PopThawsOnlyTheFrozenNeighboursOfTheGroup) {
    BubbleEntity* neighbour = At(1, 0);
    BubbleEntity* away = At(0, 0);
    BubbleEntityExtension::Freeze(*neighbour, false);
    BubbleEntityExtension::Freeze(*away, false);
    ShootInto(3, -1, red2);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(neighbour->HasAttr(BubbleAttrFlagType::Ice));
    EXPECT_TRUE(away->HasAttr(BubbleAttrFlagType::Ice));
}

TEST_F(MatchTurn, ShotWithoutAGroupStaysAttachedAndChangesNothingElse) {
    BubbleEntity* shot = ShootInto(0, -1, red1, Color::Yellow);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OnBoard(), 8);
    EXPECT_EQ(At(0, -1), shot);
    EXPECT_TRUE(shot->m_isAlive());
    EXPECT_FALSE(shot->m_isAttachingPlayerBubble);
    EXPECT_TRUE(shot->m_effectedBubbleList.empty());
    EXPECT_EQ(shot->m_effectTriggerSourceType, BubbleEffectTriggerSourceType::Shooting);
    EXPECT_EQ(shot->m_hitResults.size(), 4u) << "two blues above, the red beside, the yellow below";
    EXPECT_FALSE(yellow->m_isDropping);
    EXPECT_EQ(score->m_score(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(MatchTurn, MatchesCountOnWithTheirSequenceId) {
    ShootInto(3, -1, red2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(red1->m_matchSequenceId, 1);
    BubbleEntity* blueShot = ShootInto(4, 0, At(3, 0), Color::Blue);
    ASSERT_NE(blueShot, nullptr);
    StepFrames(1);
    EXPECT_EQ(blueShot->m_matchSequenceId, 2);
    EXPECT_EQ(matcher->m_matchSequenceId(), 3);
}

// A bubble still popping from the match before is not taken, popped or scored a second time.
TEST_F(MatchTurn, SecondShotIntoAGroupStillPoppingTakesNoBubbleTwice) {
    ShootInto(3, -1, red2);
    StepFrames(1);
    BubbleEntity* second = ShootInto(2, -2, red2);
    ASSERT_NE(second, nullptr);
    StepFrames(1);
    EXPECT_TRUE(second->m_effectedBubbleList.empty()) << "its only red neighbours are already going";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(score->m_score(), 300);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The neighbours of a red shot: two reds, one of them changed by the case.
struct NeighbourCase {
    const char* name;
    BubbleType::Type type;
    BubbleAttrFlagType attr;
    bool pops;
};

class MatchNeighbour : public TurnTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(MatchNeighbour, JoinsTheGroupOnlyWhenItMatches) {
    const NeighbourCase& c = GetParam();
    for (int column = 0; column < 3; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
    BubbleEntity* plain = SpawnShown(Cell(0, -1));
    BubbleEntity* changed = c.type == BubbleType::RegularBubble
                                ? SpawnShown(Cell(1, -1), c.type, Color::Red, c.attr)
                                : SpawnKind(c.type, 1, -1, Color::Red);
    StepFrames(1);
    BubbleEntity* shot = ShootInto(2, -1, changed);
    ASSERT_NE(shot, nullptr);
    StepFrames(1);
    EXPECT_EQ(shot->m_effectedBubbleList.size(), c.pops ? 3u : 0u) << c.name;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(score->m_score(), c.pops ? 300 : 0) << c.name;
    EXPECT_EQ(At(0, -1) == plain, !c.pops) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchNeighbour,
    testing::Values(NeighbourCase{"plain red", BubbleType::RegularBubble, BubbleAttrFlagType::None, true},
                    NeighbourCase{"red chameleon", BubbleType::ChameleonBubble, BubbleAttrFlagType::None,
                                  true},
                    NeighbourCase{"frozen red", BubbleType::RegularBubble, BubbleAttrFlagType::Ice, false},
                    NeighbourCase{"tinted red", BubbleType::RegularBubble, BubbleAttrFlagType::Tint, false}),
    [](const testing::TestParamInfo<NeighbourCase>& param) {
        std::string name = param.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

// A rainbow takes every group it touches, each bubble once however often it touches its group, and
// goes itself, last.
TEST_F(TurnTest, RainbowTakesEveryTouchingGroupOnceAndItselfLast) {
    for (int column = 0; column < 4; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
    BubbleEntity* redA = SpawnShown(Cell(0, -1));
    BubbleEntity* yellow = SpawnShown(Cell(2, -1), BubbleType::RegularBubble, Color::Yellow);
    BubbleEntity* rainbow = SpawnKind(BubbleType::RainbowBubble, 1, -1, Color::None);
    StepFrames(1);
    rainbow->m_isAttachingPlayerBubble = true;  // as a shot that has just attached
    context().m_playerBubbleQueue.push(rainbow);
    StepFrames(1);
    const List<BubbleEntity*>& taken = rainbow->m_effectedBubbleList;
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back(), rainbow);
    EXPECT_EQ(std::ranges::count(taken, redA), 1);
    EXPECT_EQ(std::ranges::count(taken, yellow), 1);
    for (const BubbleEntity* bubble : taken)
        EXPECT_EQ(std::ranges::count(taken, bubble), 1);
    EXPECT_EQ(taken.size(), 7u) << "the four roof blues, the red, the yellow and the rainbow";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OnBoard(), 0);
    EXPECT_EQ(score->m_score(), 700);
}

}  // namespace
}  // namespace KelvoGame::Bubble
