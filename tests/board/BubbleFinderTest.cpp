/*
 * Runs the finder's searches on small boards, mostly drawn as text: colour groups, hanging
 * bubbles, neighbours, free cells and the lava walk. Where a test detaches or places bubbles by
 * hand, a frame step or a direct visibility update comes before the next search. Results are
 * sorted where order does not matter, while some tests pin the order too. Random boards compare
 * the match and hang searches with a separate flood fill based on hex distance.
 */
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleUtility.h"
#include "engine/runtime/XorShift.h"

namespace KelvoGame::Bubble {
namespace {

using BubbleList = BubbleFinder::BubbleList;

// Odd rows sit half a cell to the right: (c, even) touches (c - 1, odd) and (c, odd) below it.

struct MatchCase {
    const char* name;
    // Top row first, cells separated by spaces. The first letter is cell (0, 0), where the search
    // starts, and each further line lies one row lower.
    const char* board;
    const char* group;  // 'x' where the group lies
};

// The TEST_F tests below share this fixture but have no parameter, so GetParam belongs only in the
// TEST_P body.
class MatchSearch : public BoardFixture, public testing::WithParamInterface<MatchCase> {};

TEST_P(MatchSearch, FindsTheColourGroupOfTheStart) {
    LoadBoard(GetParam().board);
    BubbleList group;
    ASSERT_TRUE(board->finder->FindMatchBubble(*board->At(0, 0), group)) << GetParam().name;
    EXPECT_EQ(Sorted(TestBoard::Cells(group)), Sorted(Marked(GetParam().group))) << GetParam().name;
    EXPECT_EQ(group.front(), board->At(0, 0)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchSearch,
                         testing::Values(MatchCase{"touching and below", "r r b\n r b b", "x x .\n x . ."},
                                         MatchCase{"another colour stops it", "r b r", "x . ."},
                                         MatchCase{"ice stops it", "r I r", "x . ."},
                                         MatchCase{"tint stops it", "r T r", "x . ."},
                                         MatchCase{"cloud joins", "r K r", "x x x"},
                                         MatchCase{"chameleon of the colour joins", "r C r", "x x x"},
                                         MatchCase{"animal never joins", "r A r", "x . ."},
                                         MatchCase{"dragon shield never joins", "r D r", "x . ."},
                                         MatchCase{"rainbow starts by its colour", "R r r b", "x x x ."}));

// Depth counts steps from the start, which has 0. On the first board (1, 0) and (0, -1) both touch
// the start, hence 1 and 1; in the straight row (5, -4) is reached through (4, -4), hence 2.
TEST_F(MatchSearch, DepthIsTheDiscoveryPathLength) {
    LoadBoard("r r b\n r b b");
    BubbleList group;
    board->finder->FindMatchBubble(*board->At(0, 0), group);
    std::vector<int> depths;
    for (const BubbleEntity* bubble : group)
        depths.push_back(bubble->m_matchDepth);
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 1}));

    LoadBoard(". . . r r r", -4);
    group.clear();
    board->finder->FindMatchBubble(*board->At(3, -4), group);
    depths.clear();
    for (const BubbleEntity* bubble : group)
        depths.push_back(bubble->m_matchDepth);
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 2}));
}

// The row store's ring holds 500 rows. A board that fills it puts its lowest row in the ring slot after
// its highest, and the search must take neither for the row beside the other.
TEST_F(MatchSearch, AFullRingDoesNotJoinTheHighestRowToTheLowest) {
    constexpr int lowest = -499;
    // Rows 0 down to -499 make exactly 500. The shown area has to span both ends, because a start
    // that is not visible is refused.
    board->visibility->m_visibleRect = engine::Rect::MinMaxRect(-6.0f, lowest * 1.0f, 6.0f, 10.0f);
    for (int column : {3, 4})
        board->Place(column, 0, BubbleType::RegularBubble, BubbleColor::Red);
    // Were this row taken for the one beside row 0, its columns 2, 3 and 4 would touch the pair at
    // 3 and 4, so a false join would show in the group.
    for (int column : {2, 3, 4})
        board->Place(column, lowest, BubbleType::RegularBubble, BubbleColor::Red);
    board->visibility->UpdateVisibility();
    BubbleList group;
    ASSERT_TRUE(board->finder->FindMatchBubble(*board->At(3, 0), group));
    EXPECT_EQ(Sorted(TestBoard::Cells(group)), Sorted({{3, 0}, {4, 0}}));
    group.clear();
    ASSERT_TRUE(board->finder->FindMatchBubble(*board->At(3, lowest), group));
    EXPECT_EQ(Sorted(TestBoard::Cells(group)), Sorted({{2, lowest}, {3, lowest}, {4, lowest}}));
}

// Two separate refusals: a start that is not shown, and a shown one of a kind that cannot start a
// match. Each returns false with its own error and leaves the group empty.
TEST_F(MatchSearch, RefusesStartsItCannotSearchFrom) {
    LoadBoard("H r", 0);
    board->Load("r r", 30);  // far above the band: never shown
    StepFrames(1);
    BubbleList group;
    EXPECT_FALSE(board->finder->FindMatchBubble(*board->At(0, 30), group));
    EXPECT_TRUE(logs().Contains("FindMatchBubble, fromBubble is not attached or visible"));
    EXPECT_FALSE(board->finder->FindMatchBubble(*board->At(0, 0), group));
    EXPECT_TRUE(logs().Contains("Not support search from bubble GhostBubble"));
    EXPECT_TRUE(group.empty());
}

// The cells in pops, given as column and row, are detached before the search. An empty falls
// drawing means that nothing may drop.
struct HangCase {
    const char* name;
    const char* board;
    std::vector<Vector2Int> pops;
    const char* falls;  // 'x' where bubbles fall
    GameModeType mode = GameModeType::CLASSIC;
};

class HangSearch : public BoardFixture, public testing::WithParamInterface<HangCase> {};

TEST_P(HangSearch, DropsWhatNoLongerHangs) {
    board->finder->m_gameModeType = GetParam().mode;
    LoadBoard(GetParam().board);
    for (Vector2Int pop : GetParam().pops)
        board->Detach(pop.x, pop.y);
    StepFrames(1);
    EXPECT_EQ(Sorted(TestBoard::Cells(board->finder->FindHangBubbles())), Sorted(Marked(GetParam().falls)))
        << GetParam().name;
}

// In the first case (1, -1) hangs from (1, 0) and (2, 0); removing both drops it together with (2,
// -2) below. The second case removes only (1, 0), so (2, 0) still carries both. In the stone,
// shield and ghost cases the holder at (1, -1) touches nothing above, yet it stays and keeps the
// bubble beneath it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HangSearch,
    testing::Values(
        HangCase{"island under the popped cells falls",
                 "r r r r\n . y . .\n. . y .",
                 {{1, 0}, {2, 0}},
                 ". . . .\n . x . .\n. . x ."},
        HangCase{"everything still hanging stays", "r r r r\n . y . .\n. . y .", {{1, 0}}, ""},
        HangCase{"golden stone holds", "r . . r\n . S . .\n. . y .", {}, ""},
        HangCase{"dragon shield holds", "r . . r\n . D . .\n. . y .", {}, ""},
        HangCase{"ghost holds", "r . . r\n . H . .\n. . y .", {}, ""},
        HangCase{"a bubble chosen for removal holds while on the board", "r X r\n . y", {{2, 0}}, ""},
        HangCase{"cleared roof row drops what hung from it", "r r\n y y", {{0, 0}, {1, 0}}, ".\n x x"},
        HangCase{"the roof holds nothing in the wheel mode", "r r . S", {}, "x x . .", GameModeType::WHEEL},
        HangCase{"holders still hold in the wheel mode", "r S r", {}, "", GameModeType::WHEEL}));

// A column of bubbles 41 rows high seen from its bottom: the roof is out of view, so the search starts
// ten rows above the shown rows and everything above that start counts as held.
TEST_F(HangSearch, RoofOutOfViewHoldsFromTheSearchTop) {
    board->level->m_roofPoint = {0, 40};
    for (int row = 0; row <= 40; ++row)
        board->Place(0, row, BubbleType::RegularBubble, BubbleColor::Red);
    StepFrames(1);
    // With row 20 gone, rows 0 to 19 hang from nothing, while rows 21 to 40 are still linked to
    // the roof.
    board->Detach(0, 20);
    StepFrames(1);
    const int searchTop = board->visibility->m_topVisibleSpawnRowHeight() + board->finder->m_searchTopOffset;
    // The counts below hold only if the search starts between the cut and the roof, so the test
    // stops here if the view does not give that.
    ASSERT_GT(searchTop, 20);
    ASSERT_LT(searchTop, 40);

    std::set<int> fallenRows;
    for (Vector2Int cell : TestBoard::Cells(board->finder->FindHangBubbles()))
        fallenRows.insert(cell.y);
    // Twenty distinct rows with lowest 0 and highest 19 can only be rows 0 to 19 without a gap.
    EXPECT_EQ(fallenRows.size(), 20u);
    EXPECT_EQ(*fallenRows.begin(), 0);
    EXPECT_EQ(*fallenRows.rbegin(), 19);

    board->finder->m_searchTopOffset = 3;  // the search now starts below the cut, which is above it
    EXPECT_TRUE(board->finder->FindHangBubbles().empty());
}

// The bubble at (0, -1) touches both top cells, so both have to go before anything falls.
TEST_F(HangSearch, AnswersWhetherAnythingFell) {
    LoadBoard("r r\n y");
    EXPECT_FALSE(board->finder->UpdateHangBubble());
    board->Detach(0, 0);
    board->Detach(1, 0);
    StepFrames(1);
    EXPECT_TRUE(board->finder->UpdateHangBubble());
}

// Random two-colour boards with holes, eight rows from an even or an odd top row: the searches must reach
// exactly what touching cells reach, by hex distance, across row ends and both row offsets.
class SearchesOverRandomBoards : public BoardFixture,
                                 public testing::WithParamInterface<std::pair<unsigned, int>> {
protected:
    struct Cell {
        Vector2Int at;
        char letter;
    };

    // Loads the board; the top row is full, so it holds as the roof, and its first cell is red.
    void LoadRandom(unsigned seed, int topRow) {
        // The C++ standard fixes the sequence of mt19937, and a plain remainder adds nothing
        // library-specific, so a seed gives the same board on every platform.
        std::mt19937 random(seed);
        std::string rows;
        for (int row = topRow; row > topRow - 8; --row) {
            for (int column = 0; column < (GameUtil::IsLongRow(row) ? 11 : 10); ++column) {
                const unsigned draw = random() % 5;
                // Draws 0 and 1 give red, 2 and 3 blue, and 4 a hole.
                char letter = draw < 2 ? 'r' : draw < 4 ? 'b' : '.';
                if (row == topRow) letter = column == 0 ? 'r' : letter == '.' ? 'b' : letter;
                if (letter != '.') cells.push_back({{column, row}, letter});
                rows += letter;
                rows += ' ';
            }
            rows += '\n';
        }
        rows.pop_back();
        LoadBoard(rows, topRow);
    }

    // The cells reached from `from` through touching cells whose letter `joins` accepts.
    template <typename Joins>
    std::vector<Vector2Int> Flood(std::vector<Vector2Int> reached, Joins joins) const {
        auto hex = [](Vector2Int at) { return GameUtil::OffsetPointToHexPoint(at); };
        // The list is both result and work queue: cells appended inside are visited later by the
        // same loop. Indexing survives the reallocation that push_back may cause, where iterators
        // would not. The starting cells are taken as given, without asking joins.
        for (std::size_t i = 0; i < reached.size(); ++i)
            for (const Cell& cell : cells)
                if (joins(cell.letter) && std::ranges::find(reached, cell.at) == reached.end() &&
                    hex(cell.at).DistanceFrom(hex(reached[i])) == 1)
                    reached.push_back(cell.at);
        return reached;
    }

    std::vector<Cell> cells;
};

TEST_P(SearchesOverRandomBoards, ReachWhatTouchingCellsReach) {
    const auto [seed, topRow] = GetParam();
    LoadRandom(seed, topRow);
    BubbleList group;
    ASSERT_TRUE(board->finder->FindMatchBubble(*board->At(0, topRow), group));
    EXPECT_EQ(Sorted(TestBoard::Cells(group)), Sorted(Flood({{0, topRow}}, [](char c) { return c == 'r'; })));

    std::vector<Vector2Int> falls;
    // Only the group's cells in the top row are detached; its lower red cells stay on the board.
    for (Vector2Int pop : Flood({{0, topRow}}, [](char c) { return c == 'r'; }))
        if (pop.y == topRow) board->Detach(pop.x, pop.y);
    StepFrames(1);
    std::vector<Vector2Int> roof;
    for (const Cell& cell : cells)
        if (cell.at.y == topRow && board->At(cell.at.x, cell.at.y)) roof.push_back(cell.at);
    const std::vector<Vector2Int> held = Flood(roof, [](char) { return true; });
    for (const Cell& cell : cells)
        if (board->At(cell.at.x, cell.at.y) && std::ranges::find(held, cell.at) == held.end())
            falls.push_back(cell.at);
    EXPECT_EQ(Sorted(TestBoard::Cells(board->finder->FindHangBubbles())), Sorted(falls));
}

// Seeds 1 to 3 start at row 0, a long row of 11 cells; seeds 4 to 6 start at row 3, a short one of
// 10.
INSTANTIATE_TEST_SUITE_P(Seeds, SearchesOverRandomBoards,
                         testing::Values(std::pair{1u, 0}, std::pair{2u, 0}, std::pair{3u, 0},
                                         std::pair{4u, 3}, std::pair{5u, 3}, std::pair{6u, 3}));

class Neighbours : public BoardFixture {
protected:
    // A seven-cell animal centred at (4, -2) under a full top row, with a two-cell windmill touching
    // its east body cell from two sides.
    void SetUp() override {
        BoardFixture::SetUp();
        board->Load("r r r r r r r r");
        seven = &board->PlaceSeven(4, -2, BubbleColor::Red);
        windmill = &board->PlaceWindmill({{6, -2}, {5, -3}});
        StepFrames(1);
    }

    std::vector<BubbleEntity*> Around(BubbleEntity& bubble, bool needRender, bool needAlive) {
        BubbleList found;
        board->finder->GetNeighborItem(bubble, found, needRender, needAlive);
        return found;
    }

    BubbleEntity* seven = nullptr;
    BubbleEntity* windmill = nullptr;
};

// Body cells (3, -1) and (4, -1) both touch (4, 0), and both windmill cells touch the animal, yet
// each bubble may appear only once. Sorting by address takes the order out of the comparison.
TEST_F(Neighbours, ListsEachTouchingBubbleOnceAndAWindmillAsItsHead) {
    const std::vector<BubbleEntity*> expected{board->At(3, 0), board->At(4, 0), board->At(5, 0), windmill};
    std::vector<BubbleEntity*> found = Around(*seven, true, true);
    std::ranges::sort(found);
    std::vector<BubbleEntity*> sortedExpected = expected;
    std::ranges::sort(sortedExpected);
    EXPECT_EQ(found, sortedExpected);
}

TEST_F(Neighbours, FiltersByGraphicAndLife) {
    // A different bubble fails each filter: (3, 0) is not alive but keeps its graphic, while (5,
    // 0) is alive without one. Of four neighbours either filter leaves three, and both together
    // leave (4, 0) and the windmill.
    board->At(3, 0)->m_isPendingDestroy = true;
    board->At(5, 0)->m_bubbleGraphic = nullptr;
    const struct {
        bool needRender;
        bool needAlive;
        int count;
    } cases[] = {{false, false, 4}, {false, true, 3}, {true, false, 3}, {true, true, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Around(*seven, c.needRender, c.needAlive).size(), static_cast<std::size_t>(c.count))
            << c.needRender << c.needAlive;
}

// The windmill touches nothing but the animal, and the single bubble in row -8 touches nothing at
// all.
TEST_F(Neighbours, HasNeighbourAnswersLikeTheList) {
    BubbleEntity& alone = board->Place(0, -8, BubbleType::RegularBubble, BubbleColor::Red);
    StepFrames(1);
    EXPECT_FALSE(board->finder->HasNeighborItem(alone, false, true));
    EXPECT_TRUE(board->finder->HasNeighborItem(*seven, false, true));
    EXPECT_TRUE(board->finder->HasNeighborItem(*windmill, false, true));
}

class FreeCells : public BoardFixture {
protected:
    // Keeps the finder's order while converting to column and row, so the exact lists expected
    // below pin the order as well.
    std::vector<Vector2Int> Free(int maxNum) {
        List<HexPoint> points;
        board->finder->FindEmptyGrid(maxNum, true, points);
        std::vector<Vector2Int> cells;
        for (HexPoint p : points)
            cells.push_back(GameUtil::HexPointToOffsetPoint(p));
        return cells;
    }
};

// The bubble at (10, 0) ends a long row. Cells (10, 1) and (10, -1) would be an eleventh cell in
// rows of ten, and (11, 0) is past the end, so three of its six neighbours remain.
TEST_F(FreeCells, OffersOnlyColumnsTheRowHas) {
    LoadBoard(". . . . . . . . . . r");
    EXPECT_EQ(Free(10), (std::vector<Vector2Int>{{9, 1}, {9, 0}, {9, -1}}));
}

TEST_F(FreeCells, OffersNothingAboveTheRoofLimit) {
    LoadBoard("r");
    // Rules out (0, 1), which also touches the bubble at (0, 0) and would otherwise be a free
    // cell.
    board->scroll->SetLevelRoofHeight(board->scroll->m_roofLimitedHeight() - 0.1f);
    EXPECT_EQ(Free(10), (std::vector<Vector2Int>{{1, 0}, {0, -1}}));
}

TEST_F(FreeCells, StopsAtTheLimitButOffersOneEvenForZero) {
    LoadBoard("r r r");
    EXPECT_EQ(Free(0).size(), 1u);
    EXPECT_EQ(Free(2).size(), 2u);
    // Seven is all there is: (3, 0) beside the row, plus columns 0 to 2 in the rows above and
    // below.
    EXPECT_EQ(Free(100).size(), 7u);
}

class LavaWalk : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        LoadBoard(
            "r H r B r\n"
            " L r A r\n"
            "r r r r r");
        lava = board->At(0, -1);
    }

    BubbleList Burn(std::uint32_t seed, BubbleEntity* next) {
        // The generator is shared, so it is reseeded right before each walk; otherwise earlier
        // draws would change the result.
        engine::XorShift::Shared().SetSeed(seed);
        BubbleList burnt;
        board->finder->FindBubbleCanbeLava(*lava, next, burnt, 3, true);
        return burnt;
    }

    BubbleEntity* lava = nullptr;
};

TEST_F(LavaWalk, BurnsAConnectedWalkOfWhatLavaMayBurn) {
    std::set<BubbleList> walks;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const BubbleList burnt = Burn(seed, board->At(1, -1));
        ASSERT_EQ(burnt.size(), 3u) << seed;
        EXPECT_EQ(burnt.front(), board->At(1, -1)) << seed;
        for (std::size_t i = 0; i < burnt.size(); ++i) {
            EXPECT_TRUE(BubbleUtility::IsBubbleCanbeDestroyByLavaBubble(burnt[i]->m_bubbleType())) << seed;
            if (i == 0) continue;
            bool touchesEarlier = false;
            // A burnt bubble has to touch some earlier one, not necessarily the last, so a walk
            // that branches passes too.
            for (std::size_t j = 0; j < i; ++j)
                touchesEarlier |= burnt[i]->m_gridSpace->m_hexPoint().DistanceFrom(
                                      burnt[j]->m_gridSpace->m_hexPoint()) == 1;
            EXPECT_TRUE(touchesEarlier) << seed;
        }
        EXPECT_EQ(Burn(seed, board->At(1, -1)), burnt) << "the same seed walks the same way";
        walks.insert(burnt);
    }
    // Walks count as different when bubbles or their order differ. A single walk over 30 seeds
    // would mean that the random draw has no influence.
    EXPECT_GT(walks.size(), 1u);
}

// The first burnt bubble must touch the lava at (0, -1). Without the ghost that leaves (0, 0), (1,
// -1), (0, -2) and (1, -2). The check for an empty list comes first because front() needs an
// element.
TEST_F(LavaWalk, StartsFromTheLavaWhenTheHitBubbleCannotBurn) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const BubbleList burnt = Burn(seed, board->At(1, 0));  // the ghost
        ASSERT_FALSE(burnt.empty());
        EXPECT_TRUE(std::ranges::find(burnt, board->At(1, 0)) == burnt.end());
        EXPECT_EQ(burnt.front()->m_gridSpace->m_hexPoint().DistanceFrom(lava->m_gridSpace->m_hexPoint()), 1);
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
