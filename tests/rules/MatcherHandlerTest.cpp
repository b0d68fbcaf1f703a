/*
 * Plays shots into small hand-built boards and checks which bubbles each one takes, what that
 * scores and what falls or stays. A fixture lays out the board, the test puts a shot in a cell,
 * and a single frame lets the handlers write the chosen group into the shot's
 * m_effectedBubbleList. Settle then plays out the pops. Group membership and pending flags are
 * therefore checked after that one frame, while most score and board checks wait until the board
 * has settled. Coloured shots and the rainbow follow the same path with different rules for what
 * joins.
 */
#include <gtest/gtest.h>

#include "TurnTest.h"
#include "core/CachedComponent.h"
#include "rules/BubbleShooterManager.h"
#include "rules/RandomColorManager.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

// Keeps every total it is told, in order, so a test can see the steps of a score and not just its
// end value.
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
        // Two reds are one short of a group, so the board stays as it is until a shot adds the
        // third.
        red1 = SpawnShown(Cell(1, -1));
        red2 = SpawnShown(Cell(2, -1));
        yellow = SpawnShown(Cell(1, -2), BubbleType::RegularBubble, Color::Yellow);
        StepFrames(1);
    }

    BubbleEntity* red1 = nullptr;
    BubbleEntity* red2 = nullptr;
    BubbleEntity* yellow = nullptr;
};

// Checks the turn in two stages: after one frame the group is chosen but still pending, and after
// settling it has been scored and the yellow has lost its hold.
TEST_F(MatchTurn, ThirdRedPopsTheGroupScoresItAndDropsWhatItHeld) {
    ScoreLog changes;
    score->m_onScoreChangedEvent.Subscribe(&changes, &ScoreLog::OnScoreChanged);
    BubbleEntity* shot = ShootInto(3, -1, red2);
    ASSERT_NE(shot, nullptr);
    StepFrames(1);  // the handlers take the shot and match it
    // The order matters here: the shot comes first, then red2 which touches it, then red1 which is
    // reached only through red2.
    EXPECT_EQ(shot->m_effectedBubbleList, (List<BubbleEntity*>{shot, red2, red1}));
    for (BubbleEntity* red : {shot, red1, red2}) {
        EXPECT_TRUE(red->m_isPendingDestroy);
        EXPECT_EQ(red->m_matchType, BubbleMatchType::Color);
    }
    EXPECT_FALSE(yellow->m_isDropping) << "the hang search waits for the pops";

    ASSERT_TRUE(Settle());
    // The event is raised once for each popped bubble, 100 at a time, and the falling yellow adds
    // nothing: three reds give 100, 200, 300.
    EXPECT_EQ(changes.totals, (std::vector<int>{100, 200, 300}));
    // The log is a local of this test, so it has to leave the event before it goes out of scope.
    score->m_onScoreChangedEvent.Unsubscribe(&changes, &ScoreLog::OnScoreChanged);
    EXPECT_EQ(score->m_score(), 300);
    EXPECT_TRUE(yellow->m_isDropping);
    // Only the four roof blues are left: the three reds popped and the yellow dropped.
    EXPECT_EQ(OnBoard(), 4);
    for (int column = 0; column < 4; ++column)
        EXPECT_NE(At(column, 0), nullptr);
    EXPECT_EQ(context().m_curPlayerBubble, nullptr);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A popped bubble tells the bubbles around it that it went: a frozen neighbour thaws, one further
// away stays frozen.
TEST_F(MatchTurn, PopThawsOnlyTheFrozenNeighboursOfTheGroup) {
    // Row -1 sits half a cell to the right, so red1 in column 1 touches roof columns 1 and 2. The
    // roof bubble in column 0 touches no red.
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
    // The yellow shot does touch the yellow in (1, -2), but two of a colour are too few to match,
    // so no group is recorded.
    BubbleEntity* shot = ShootInto(0, -1, red1, Color::Yellow);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(Settle());
    // Four blues, two reds, the yellow and the shot make eight.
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
    // After the first match only the roof row is left, so this shot extends it to five blues in a
    // line and makes the second match.
    BubbleEntity* blueShot = ShootInto(4, 0, At(3, 0), Color::Blue);
    ASSERT_NE(blueShot, nullptr);
    StepFrames(1);
    EXPECT_EQ(blueShot->m_matchSequenceId, 2);
    // The matcher holds the id the next match will get: the first match took 1, the second 2,
    // which leaves 3.
    EXPECT_EQ(matcher->m_matchSequenceId(), 3);
}

// A bubble still popping from the match before is not taken, popped or scored a second time.
TEST_F(MatchTurn, SecondShotIntoAGroupStillPoppingTakesNoBubbleTwice) {
    ShootInto(3, -1, red2);
    StepFrames(1);
    // Cell (2, -2) touches both red1 and red2, so with the shot they would make three if bubbles
    // already pending could be taken again.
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

// The changed bubble sits between the shot and the plain red, so it is the only link to it. When
// it does not match, the shot is left alone and the plain red must survive; when it does, all
// three go for 300.
TEST_P(MatchNeighbour, JoinsTheGroupOnlyWhenItMatches) {
    const NeighbourCase& c = GetParam();
    for (int column = 0; column < 3; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
    BubbleEntity* plain = SpawnShown(Cell(0, -1));
    // Only the regular bubble is spawned with the case's attribute; other kinds ignore it, so a
    // case that sets both would not test the attribute.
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
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "plain
        // red" becomes "plain_red".
        std::ranges::replace(name, ' ', '_');
        return name;
    });

// The rainbow's board: the shooter's bag holds two colours, and `outside` is a colour it does not hold.
class RainbowTurn : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The used colours are cleared and two are mapped before the shooter rebuilds its ammo
        // from them; in another order the bag could hold something else.
        rig->level->m_randomColorManager().ResetColor();
        rig->level->m_randomColorManager().GetMappedColor(Color::Red);
        rig->level->m_randomColorManager().GetMappedColor(Color::Blue);
        auto* shooter = CachedComponent<Play::BubbleShooterManager>::Instance();
        shooter->ResetAmmoProbabilityFromUsedColor();
        List<Color> bag;
        shooter->GetPossibleColor(bag);
        // Guards the two reads below; a fatal failure in SetUp also keeps the test body from
        // running.
        ASSERT_EQ(bag.size(), 2u);
        first = bag[0];
        second = bag[1];
        // Steps from Red to the first colour missing from the bag. With two colours in the bag it
        // moves at most twice.
        while (std::ranges::count(bag, outside) > 0)
            outside = static_cast<Color>(outside + 1);
    }

    // Plays the rainbow as a shot that has just attached in the cell; what it took.
    const List<BubbleEntity*>& Play(int column, int row) {
        // The rainbow bypasses ShootInto: it is spawned in its cell, given a frame, then flagged
        // as attaching and queued by hand. The returned reference is the rainbow's own list, not a
        // copy, so later changes to that list show through it.
        rainbow = SpawnKind(BubbleType::RainbowBubble, column, row, Color::None);
        StepFrames(1);
        rainbow->m_isAttachingPlayerBubble = true;
        context().m_playerBubbleQueue.push(rainbow);
        StepFrames(1);
        return rainbow->m_effectedBubbleList;
    }

    Color first = Color::None;
    Color second = Color::None;
    Color outside = Color::Red;
    BubbleEntity* rainbow = nullptr;
};

// A rainbow takes every group of a bag colour it touches, each bubble once however often it touches its
// group, and goes itself, last.
TEST_F(RainbowTurn, TakesEveryTouchingGroupOfABagColourOnceAndItselfLast) {
    // The rainbow in (1, -1) touches this row at columns 1 and 2, so the same group is met twice
    // and must still be listed once.
    for (int column = 0; column < 4; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, first);
    BubbleEntity* single = SpawnShown(Cell(0, -1), BubbleType::RegularBubble, second);
    BubbleEntity* stranger = SpawnShown(Cell(2, -1), BubbleType::RegularBubble, outside);
    const List<BubbleEntity*>& taken = Play(1, -1);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back(), rainbow);
    EXPECT_EQ(std::ranges::count(taken, single), 1) << "a single bubble of a bag colour goes too";
    EXPECT_EQ(std::ranges::count(taken, stranger), 0) << "its colour is not the bag's";
    for (const BubbleEntity* bubble : taken)
        EXPECT_EQ(std::ranges::count(taken, bubble), 1);
    EXPECT_EQ(taken.size(), 6u) << "the four roof bubbles, the single one and the rainbow";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(score->m_score(), 600);
    // The rainbow matches by the bag's colours without taking one on itself.
    EXPECT_EQ(rainbow->m_bubbleColor, Color::None);
}

// Next to nothing of the bag's colours, the rainbow still matches: with itself alone.
TEST_F(RainbowTurn, WithNoNeighbourOfABagColourOnlyTheRainbowGoes) {
    for (int column = 0; column < 4; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, outside);
    BubbleEntity* single = SpawnShown(Cell(0, -1), BubbleType::RegularBubble, outside);
    const List<BubbleEntity*>& taken = Play(1, -1);
    // The rainbow touches three bubbles here, yet none has a bag colour, so its list holds itself
    // alone and scores a single 100.
    EXPECT_EQ(taken, List<BubbleEntity*>{rainbow});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(score->m_score(), 100);
    EXPECT_EQ(At(0, -1), single);
    // The four roof bubbles and the single one remain.
    EXPECT_EQ(OnBoard(), 5);
}

}  // namespace
}  // namespace KelvoGame::Bubble
