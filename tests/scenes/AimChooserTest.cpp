/*
 * Checks how AimChooser rates the cell a shot would take and how it picks from a list of
 * candidates. Each score case gives a board as text and one cell for a red shot, and expects a sum
 * built from the chooser's own constants. The choice test seeds engine::Random, which decides
 * between candidates of equal score.
 */
#include <set>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "engine/runtime/Random.h"
#include "scenes/autoplay/AimChooser.h"

namespace KelvoGame::Bubble::AutoPlay {
namespace {

// Odd rows sit half a cell to the right: (c, -1) hangs from (c, 0) and (c + 1, 0).
class AimChooserTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Comes after the base SetUp, which provides the board; the optional allows this late
        // construction.
        chooser.emplace(*board->finder, *board->level);
        shot.m_bubbleColor = BubbleColor::Red;
    }

    static HexPoint Cell(int column, int row) { return GameUtil::OffsetPointToHexPoint(column, row); }

    BubbleEntity shot;  // only its colour is read
    std::optional<AimChooser> chooser;
};

struct ScoreCase {
    const char* name;
    const char* board;
    int column;  // where the red shot would attach, on row 0 or below
    int row;
    int score;
};

class ShotScore : public AimChooserTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ShotScore, CountsTheGroupItCompletesAndWhatFalls) {
    LoadBoard(GetParam().board);
    EXPECT_EQ(chooser->Score(shot, Cell(GetParam().column, GetParam().row)), GetParam().score)
        << GetParam().name;
    EXPECT_EQ(logs().ErrorCount(), 0) << GetParam().name;
}

constexpr int kPop = AimChooser::kPopScore;
constexpr int kBubble = AimChooser::kPoppedBubbleScore;
constexpr int kDrop = AimChooser::kDroppedBubbleScore;
constexpr int kTouch = AimChooser::kTouchScore;

// The shot itself is not counted: in "r r . b" it makes a group of three, yet only the two reds
// already there add kBubble. In the falling case the b at (0, -1) hangs from those two reds alone
// and adds one kDrop.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotScore,
    testing::Values(
        ScoreCase{"third of a row pops", "r r . b", 2, 0, kPop + 2 * kBubble},
        ScoreCase{"two groups joined by the shot", "r . r r", 1, 0, kPop + 3 * kBubble},
        ScoreCase{"one of its colour only builds", "r . . b", 1, 0, kTouch},
        ScoreCase{"another colour gives nothing", "b . . b", 2, 0, 0},
        ScoreCase{"ice keeps a bubble out of the group", "I r . b", 2, 0, kTouch},
        ScoreCase{"a chameleon of its colour joins", "C r . b", 2, 0, kPop + 2 * kBubble},
        ScoreCase{"what the group alone held falls", "r r . y\n b . . y", 2, 0, kPop + 2 * kBubble + kDrop},
        ScoreCase{"a golden stone holds what hangs on it", "r r . y\n b S", 2, 0, kPop + 2 * kBubble},
        ScoreCase{"a bubble held from the roof elsewhere stays", "r r . y\n b b b", 2, 0,
                  kPop + 2 * kBubble}));

TEST_F(AimChooserTest, ChoosesTheBestCellAndDrawsAmongEqualOnes) {
    LoadBoard("r r . b . . r");
    const AimChooser::Candidate pops{{0.1f, 1.0f}, Cell(2, 0)};
    // This cell and the next touch only the red at (6, 0), one from its side and one from below,
    // so they score the same.
    const AimChooser::Candidate beside{{0.2f, 1.0f}, Cell(5, 0)};
    const AimChooser::Candidate besideToo{{0.3f, 1.0f}, Cell(5, -1)};
    for (int seed = 1; seed <= 8; ++seed)
        EXPECT_EQ(chooser->Choose(shot, {beside, pops, besideToo})->cell, pops.cell);

    std::set<float> picked;
    // Each seed must give the same pick twice, while the sixteen seeds together must reach both
    // candidates.
    for (int seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(seed);
        const float first = chooser->Choose(shot, {beside, besideToo})->dir.x;
        engine::Random::InitState(seed);
        EXPECT_EQ(chooser->Choose(shot, {beside, besideToo})->dir.x, first) << "seed " << seed;
        picked.insert(first);
    }
    EXPECT_EQ(picked.size(), 2u) << "equal candidates are drawn, not always the first";
    EXPECT_FALSE(chooser->Choose(shot, {}));
}

}  // namespace
}  // namespace KelvoGame::Bubble::AutoPlay
