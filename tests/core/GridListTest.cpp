/*
 * Checks a store that keeps rows of cells as one unbroken run of heights. Table cases replay lists
 * of operations on a fresh store, then compare the rows, the log lines, and the store's links and
 * pool counts. Separate tests cover what needs a closer look: row reuse, heights that share a ring
 * slot, end rows that are kept, and root rows. The last tests use a single row without a store.
 * The fixture owns its cells, and the store holds only pointers to them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "core/GridList.h"
#include "engine/testing/LogCapture.h"

namespace KelvoGame {
namespace {

struct Cell {
    int id = 0;
};
using Store = GridList<Cell*>;
using Row = Store::Row;

class GridListTest : public testing::Test {
protected:
    // The id is the size before the cell is added, so ids run 0, 1, 2 in order of creation.
    // Earlier pointers stay valid, because adding at the end of a deque moves none of its
    // elements.
    Cell* NewCell() { return &cells.emplace_back(Cell{static_cast<int>(cells.size())}); }

    // Every row from the highest down as "height:count", e.g. "5:1 4:0 3:1".
    std::string Rows() const {
        std::string out;
        for (Row* row = store.FirstRow(); row != nullptr; row = Below(row)) {
            if (!out.empty()) out += ' ';
            out += std::to_string(row->Y()) + ":" + std::to_string(row->Count());
        }
        return out;
    }
    // The next node leads one height down. The lowest row has none, and the null returned for it
    // ends the walks in Rows() and ExpectWhole().
    static Row* Below(Row* row) { return row->rowNode.Next() ? row->rowNode.Next()->Value() : nullptr; }

    // The list runs down one height at a time, each row sits in its own slot, and every row the pool
    // has lent out is in the list.
    void ExpectWhole() {
        // The links and the lookup by height are two separate ways to a row, so both have to
        // agree. With the top at 5, the third row (count 2) must have height 3. A row lost from
        // the list but not given back shows up as a pool count above the row count.
        int count = 0;
        for (Row* row = store.FirstRow(); row != nullptr; row = Below(row), ++count) {
            EXPECT_EQ(row->Y(), store.FirstRowHeight() - count);
            EXPECT_EQ(store.GetRowAt(row->Y()), row);
        }
        EXPECT_EQ(count, store.RowCount());
        EXPECT_EQ(store.RowPool().countActive(), store.RowCount());
    }

    // Declared before the store, so it is destroyed after it and the store's pointers never
    // outlive the cells.
    std::deque<Cell> cells;
    Store store;
};

struct Op {
    // ReplaceWithNull is a kind of its own because an operation carries a position but no cell.
    enum Kind { Set, Remove, Replace, ReplaceWithNull } kind;
    int x;
    int y;
    // The answer the call must give, not one it has given.
    bool result;
};
Op Set(int x, int y, bool result = true) {
    return {Op::Set, x, y, result};
}
Op Remove(int x, int y, bool result = true) {
    return {Op::Remove, x, y, result};
}
Op Replace(int x, int y, bool result = true) {
    return {Op::Replace, x, y, result};
}
Op Clear(int x, int y, bool result = true) {
    return {Op::ReplaceWithNull, x, y, result};
}

struct StoreCase {
    const char* name;
    std::vector<Op> ops;
    const char* rows;
    // Compared as a whole: an empty list demands silence, and one entry demands exactly one line.
    std::vector<std::string> logs;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class GridListCases : public GridListTest, public testing::WithParamInterface<StoreCase> {};

// Each answer is checked at its step, but rows and log only after the last one. A wrong answer
// doesn't stop the case, so the lowest step number reported is where it first went astray.
TEST_P(GridListCases, KeepsRowsContiguousAndDropsEmptyEnds) {
    const StoreCase& c = GetParam();
    engine::testing::LogCapture log;
    for (std::size_t i = 0; i < c.ops.size(); ++i) {
        const Op& op = c.ops[i];
        bool result = false;
        switch (op.kind) {
            case Op::Set:
                result = store.SetCell(op.x, op.y, NewCell());
                break;
            case Op::Remove:
                result = store.RemoveCell(op.x, op.y);
                break;
            case Op::Replace:
                result = store.Replace(op.x, op.y, NewCell());
                break;
            case Op::ReplaceWithNull:
                result = store.Replace(op.x, op.y, nullptr);
                break;
        }
        EXPECT_EQ(result, op.result) << c.name << ", step " << i;
    }
    EXPECT_EQ(Rows(), c.rows) << c.name;
    EXPECT_EQ(log.Lines(), c.logs) << c.name;
    ExpectWhole();
}

// A single entry, so a refused call that reported the same trouble twice would fail the
// comparison.
const std::vector<std::string> kBug{"error: BUG"};

// Columns run from -10 to 19, so -11 and 20 are the nearest refused ones, and they are refused
// without a log line. Heights are limited only by their span: rows 0 to 500 would be 501 rows for
// 500 slots. Removing (0, 1) from "5:1 4:0 3:0 2:0 1:1" drops rows 1, 2, 3 and 4 and stops at the
// occupied row 5. An emptied middle row has to stay, or the run of heights would have a gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridListCases,
    testing::Values(
        StoreCase{"the first cell makes exactly its row", {Set(3, 5)}, "5:1", {}},
        StoreCase{"a cell below makes every row between", {Set(3, 5), Set(0, 1)}, "5:1 4:0 3:0 2:0 1:1", {}},
        StoreCase{"a cell above makes every row between", {Set(0, 1), Set(0, 4)}, "4:1 3:0 2:0 1:1", {}},
        StoreCase{"emptying the lowest row drops the empty rows above it",
                  {Set(3, 5), Set(0, 1), Remove(0, 1)},
                  "5:1",
                  {}},
        StoreCase{"emptying the highest row drops down to the next occupied one",
                  {Set(3, 5), Set(0, 1), Remove(3, 5)},
                  "1:1",
                  {}},
        StoreCase{"an emptied middle row stays",
                  {Set(0, 5), Set(0, 3), Set(0, 1), Remove(0, 3)},
                  "5:1 4:0 3:0 2:0 1:1",
                  {}},
        StoreCase{"removing the last cell empties the store", {Set(0, 0), Remove(0, 0)}, "", {}},
        StoreCase{"column 20 is refused and leaves no row", {Set(3, 5), Set(20, 1, false)}, "5:1", {}},
        StoreCase{"column -11 is refused and leaves no row", {Set(-11, 9, false)}, "", {}},
        StoreCase{"the first and last columns are usable", {Set(-10, 0), Set(19, 0)}, "0:2", {}},
        StoreCase{"an occupied cell is refused", {Set(3, 5), Set(3, 5, false)}, "5:1", {}},
        StoreCase{"removing an empty cell or from an absent row answers false",
                  {Set(3, 5), Remove(4, 5, false), Remove(3, 6, false), Remove(3, 4, false)},
                  "5:1",
                  {}},
        StoreCase{"replacing with null removes and drops the emptied end rows",
                  {Set(3, 5), Set(0, 1), Clear(0, 1)},
                  "5:1",
                  {}},
        StoreCase{"replacing overwrites an occupied cell", {Set(3, 5), Replace(3, 5)}, "5:1", {}},
        StoreCase{"replacing in an absent row inserts", {Set(3, 5), Replace(2, 3)}, "5:1 4:0 3:1", {}},
        StoreCase{"replacing outside the columns is refused", {Set(3, 5), Replace(20, 5, false)}, "5:1", {}},
        StoreCase{"negative rows work like any other", {Set(0, -1), Set(0, -3)}, "-1:1 -2:0 -3:1", {}},
        StoreCase{
            "widening past the ring upward is refused once", {Set(0, 0), Set(0, 500, false)}, "0:1", kBug},
        StoreCase{
            "widening past the ring downward is refused once", {Set(0, 0), Set(0, -500, false)}, "0:1", kBug},
        StoreCase{
            "a height far past the ring is refused once", {Set(0, 10), Set(0, INT_MAX, false)}, "10:1", kBug},
        StoreCase{"a replace that would widen past the ring is refused once",
                  {Set(0, 0), Replace(0, 500, false)},
                  "0:1",
                  kBug}));

TEST_F(GridListTest, AnEmptyStoreReportsNoRows) {
    // With no rows both ends read as the lowest int, since 0 is a height a real row can have.
    EXPECT_EQ(store.FirstRowHeight(), -2147483648);
    EXPECT_EQ(store.LastRowHeight(), -2147483648);
    EXPECT_EQ(store.FirstRow(), nullptr);
    EXPECT_EQ(store.RowCount(), 0);
    // -1 means there is no such row; a row that exists but holds nothing answers 0.
    EXPECT_EQ(store.GetCellCount(0), -1);
    EXPECT_FALSE(store.Contain(0, 0));
}

TEST_F(GridListTest, RowsAreCountedAndNamedFromTheTop) {
    Cell* a = NewCell();
    Cell* b = NewCell();
    store.SetCell(3, 5, a);
    store.SetCell(0, 1, b);
    EXPECT_EQ(store.FirstRowHeight(), 5);
    EXPECT_EQ(store.LastRowHeight(), 1);
    // Both ends count: 5 - 1 + 1 = 5 rows, three of them empty.
    EXPECT_EQ(store.RowCount(), 5);
    EXPECT_EQ(store.GetCell(3, 5), a);
    EXPECT_EQ(store.GetCell(0, 1), b);
    EXPECT_EQ(store.GetCell(0, 5), nullptr);
    EXPECT_EQ(store.GetCellCount(3), 0);
    EXPECT_TRUE(store.ContainHeight(3));
    // The lowest row's previous node is the row above it.
    Row* lowest = store.LastRow();
    // These two stop the test at a null, which the check after them would otherwise dereference.
    ASSERT_NE(lowest, nullptr);
    ASSERT_NE(lowest->rowNode.Previous(), nullptr);
    EXPECT_EQ(lowest->rowNode.Previous()->Value(), store.GetRowAt(2));
}

struct SlotCase {
    int height;
    int slot;
};

// The remainder has to be brought up to zero or above, since % keeps the sign in C++: -501 % 500
// is -1, which becomes slot 499. INT_MIN leaves -148, which becomes 352.
TEST(GridListRing, HeightsWrapIntoTheRing) {
    const SlotCase cases[] = {{0, 0},      {499, 499},  {500, 0},       {-1, 499},     {-500, 0},
                              {-501, 499}, {1234, 234}, {INT_MAX, 147}, {INT_MIN, 352}};
    const Store store;
    for (const SlotCase& c : cases)
        EXPECT_EQ(store.WrayHeight(c.height), c.slot) << c.height;
}

// A store configured with a ring of 10 slots wraps into those and spans 10 rows at most; what it held
// goes back to the pool, and a ring of no slots is refused.
TEST_F(GridListTest, ARingOfAnotherSizeWrapsAndBoundsTheSpanByItsOwnSize) {
    store.SetCell(0, 3, NewCell());
    // The row made above is there to show that a change of size empties the store.
    store.ConfigBuffer(20, 10);
    EXPECT_EQ(store.BufferHeight(), 10);
    EXPECT_EQ(store.RowCount(), 0);
    EXPECT_EQ(store.RowPool().countActive(), 0);
    EXPECT_EQ(store.WrayHeight(10), 0);
    EXPECT_EQ(store.WrayHeight(-1), 9);

    ASSERT_TRUE(store.SetCell(0, 0, NewCell()));
    // Heights 0 to -9 fill the ring exactly, with -9 in slot 1. Height 1 would be an eleventh row
    // and needs that same slot, so it is refused below.
    ASSERT_TRUE(store.SetCell(0, -9, NewCell()));
    EXPECT_EQ(store.RowCount(), 10);
    engine::testing::LogCapture log;
    EXPECT_FALSE(store.SetCell(0, 1, NewCell()));
    EXPECT_EQ(store.GetRowAt(10), nullptr) << "row 0 shares its slot";
    // Unlike the accepted call above, a refused one leaves both the ring size and the rows as they
    // were.
    store.ConfigBuffer(20, 0);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"error: BUG", "error: ConfigBuffer wrong height"}));
    EXPECT_EQ(store.BufferHeight(), 10);
    EXPECT_EQ(store.RowCount(), 10);
    ExpectWhole();
}

TEST_F(GridListTest, TheSpanMayFillTheWholeRingAndNoMore) {
    Cell* top = NewCell();
    Cell* bottom = NewCell();
    ASSERT_TRUE(store.SetCell(0, -1, top));
    ASSERT_TRUE(store.SetCell(0, -500, bottom));  // row -1 lives in slot 499, row -500 in slot 0
    EXPECT_EQ(store.RowCount(), 500);
    EXPECT_EQ(store.GetCell(0, -1), top);
    EXPECT_EQ(store.GetCell(0, -500), bottom);

    engine::testing::LogCapture log;
    // One row more at either end makes 501. Height 0 would need slot 0, held by row -500, and
    // height -501 would need slot 499, held by row -1.
    EXPECT_FALSE(store.SetCell(0, 0, NewCell()));
    EXPECT_FALSE(store.SetCell(0, -501, NewCell()));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"error: BUG", "error: BUG"}));
    EXPECT_EQ(store.RowCount(), 500);
    ExpectWhole();
}

// A height BUFFER_HEIGHT rows away shares a slot with a row of the store; no lookup may answer with it.
TEST_F(GridListTest, FarHeightsDoNotAliasTheRowInTheirSlot) {
    Cell* a = NewCell();
    store.SetCell(3, 0, a);
    store.SetCell(3, -2, NewCell());
    // 500, -500, 1000 and 1500 fall into slot 0, where row 0 lives; 498 and -502 fall into slot
    // 498, where row -2 lives. Both rows have a cell in column 3, so a lookup that trusted the
    // slot without comparing the height would find one, and RemoveCell would take it out.
    for (int height : {500, -500, 1000, 498, -502, 1500}) {
        SCOPED_TRACE(height);
        EXPECT_EQ(store.GetRowAt(height), nullptr);
        EXPECT_FALSE(store.ContainHeight(height));
        EXPECT_EQ(store.GetCell(3, height), nullptr);
        EXPECT_FALSE(store.Contain(3, height));
        EXPECT_EQ(store.GetCellCount(height), -1);
        EXPECT_FALSE(store.RemoveCell(3, height));
    }
    EXPECT_EQ(store.GetCell(3, 0), a);
    EXPECT_EQ(Rows(), "0:1 -1:0 -2:1");
}

TEST_F(GridListTest, ResetGivesEveryRowBackAndARebuildMakesNone) {
    store.SetCell(0, 0, NewCell());
    store.SetCell(0, 499, NewCell());
    Row* reused = store.GetRowAt(0);
    ASSERT_NE(reused, nullptr);
    // Set by hand so that the end of the test can tell whether a reused row comes back with its
    // flag cleared.
    reused->IsVisible = true;
    ASSERT_EQ(store.RowPool().countAll(), 500);

    store.Reset();
    EXPECT_EQ(store.RowCount(), 0);
    EXPECT_EQ(store.GetRowAt(0), nullptr);
    EXPECT_EQ(store.GetRowAt(499), nullptr);
    EXPECT_EQ(store.RowPool().countInactive(), 500);

    store.SetCell(0, 7, NewCell());
    ASSERT_EQ(store.GetRowAt(7), reused);  // row 0 went back last, so it is lent out first
    // The store grows from row 7 up to 250 and then down to -249, which is 250 + 249 + 1 = 500
    // rows. That is as many as the pool ever made, so a total above 500 would mean idle rows were
    // passed over.
    store.SetCell(0, 250, NewCell());
    store.SetCell(0, -249, NewCell());
    EXPECT_EQ(store.RowPool().countAll(), 500);
    EXPECT_FALSE(reused->IsVisible);
    ExpectWhole();
}

TEST_F(GridListTest, EndRowsStayWhenTheirDropIsSwitchedOff) {
    // The tail is the lowest end and the head the highest. Each switch is turned off before the
    // removal that would drop rows at its end.
    store.SetRemoveUnusedTailRow(false);
    store.SetCell(0, 5, NewCell());
    store.SetCell(0, 1, NewCell());
    store.RemoveCell(0, 1);
    EXPECT_EQ(Rows(), "5:1 4:0 3:0 2:0 1:0");
    store.SetRemoveUnusedHeadRow(false);
    store.RemoveCell(0, 5);
    EXPECT_EQ(Rows(), "5:0 4:0 3:0 2:0 1:0");
}

// A root row stays while empty, as an occupied one does, so the rows between it and the rest stay too;
// a row back from the pool is no root row any more.
TEST_F(GridListTest, AnEmptyRootRowIsKeptUntilTheStoreIsReset) {
    store.SetCell(0, 5, NewCell());
    store.SetCell(0, 1, NewCell());
    Row* root = store.GetRowAt(1);
    // The mark must be set while the row still holds its cell; once emptied, an unmarked lowest
    // row would be dropped.
    root->IsRootRow = true;
    store.RemoveCell(0, 1);
    EXPECT_EQ(Rows(), "5:1 4:0 3:0 2:0 1:0");
    // The drop from the top takes rows 5 to 2 and stops at the root row, although that one is
    // empty too.
    store.RemoveCell(0, 5);
    EXPECT_EQ(Rows(), "1:0") << "the empty rows above it go";

    store.Reset();
    store.SetCell(0, 8, NewCell());
    ASSERT_EQ(store.GetRowAt(8), root);
    EXPECT_FALSE(root->IsRootRow);
    // With the mark gone the emptied row is dropped like any other; a leftover mark would keep the
    // count at 1.
    store.RemoveCell(0, 8);
    EXPECT_EQ(store.RowCount(), 0);
}

TEST_F(GridListTest, ARowStillLinkedWhenItLeavesThePoolIsRefused) {
    Cell* a = NewCell();
    store.SetCell(0, 0, a);
    store.RowPool().Release(store.GetRowAt(0));  // a caller's mistake: the row is still in the store
    engine::testing::LogCapture log;
    // Height 1 needs a new row, and the pool offers the one still linked at height 0. Taking it
    // would make one row stand for two heights. The refusal leaves it at its old place with its
    // cell.
    EXPECT_FALSE(store.SetCell(0, 1, NewCell()));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: error"});
    EXPECT_EQ(Rows(), "0:1");
    EXPECT_EQ(store.GetCell(0, 0), a);
}

TEST(GridListRow, TheUsedRangeGrowsOnInsertAndOnlyResetEmptiesIt) {
    Cell a, b;
    GridListRow<Cell*> row;
    EXPECT_EQ(row.Conpacity(), 30);
    // A start above the end marks an unused range, so a loop from start to end runs zero times.
    EXPECT_GT(row.BufferStart(), row.BufferEnd());
    EXPECT_TRUE(row.Insert(0, &a));
    EXPECT_TRUE(row.Insert(-10, &b));
    EXPECT_EQ(row.BufferStart(), 0);
    // The end is one past the last used slot: column -10 is slot 0 and column 0 is slot 10, which
    // gives 0 to 11.
    EXPECT_EQ(row.BufferEnd(), 11);
    EXPECT_EQ(row.RowData()[10], &a);  // column 0 is slot 10

    EXPECT_TRUE(row.Remove(0));
    // Removal leaves the range alone, so it bounds where cells may be but doesn't say that its end
    // slots are filled. Count() is what follows removals.
    EXPECT_EQ(row.BufferEnd(), 11);
    EXPECT_EQ(row.Count(), 1);

    row.IsVisible = row.IsRenderSpawned = true;
    row.Reset();
    EXPECT_TRUE(row.isEmpty());
    EXPECT_GT(row.BufferStart(), row.BufferEnd());
    EXPECT_FALSE(row.IsVisible || row.IsRenderSpawned);
    EXPECT_EQ(row.RowData()[0], nullptr);
}

TEST(GridListRow, SlotAccessOutsideTheColumnsIsRefused) {
    Cell a, b;
    GridListRow<Cell*> row;
    EXPECT_EQ(row.GetValueAt(0), nullptr);  // empty row
    row.SetValueAt(19, &a);
    row.SetValueAt(19, &b);  // setting an occupied column keeps its cell
    EXPECT_EQ(row[19], &a);
    EXPECT_EQ(row[20], nullptr);
    EXPECT_EQ(row[-11], nullptr);
    EXPECT_FALSE(row.Insert(20, &b));
    EXPECT_FALSE(row.Insert(INT_MIN, &b));
    // Null stands for an empty slot, so it can't be inserted as a cell.
    EXPECT_FALSE(row.Insert(3, nullptr));
    EXPECT_FALSE(row.Replace(-11, &b));
    EXPECT_FALSE(row.Remove(20));
    // Replace overwrites where SetValueAt kept the old cell, and the count stays 1 because the
    // column was already taken.
    EXPECT_TRUE(row.Replace(19, &b));
    EXPECT_EQ(row[19], &b);
    EXPECT_EQ(row.Count(), 1);
    // Setting null is a removal and lowers the count.
    row.SetValueAt(19, nullptr);
    EXPECT_FALSE(row.Contain(19));
    EXPECT_EQ(row.Count(), 0);
}

TEST(GridListRow, ANegativeCapacityIsRefused) {
    engine::testing::LogCapture log;
    GridListRow<Cell*> row;
    // An end below the start would give a capacity of -1. The refused call leaves the old range,
    // whose end is exclusive: -10 to 20 is 30 columns.
    row.SetMaxRange(5, 4);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: setMaxRange wrong conpacity"});
    EXPECT_EQ(row.RangeStart(), -10);
    EXPECT_EQ(row.RangeEnd(), 20);
    row.SetMaxRange(0, 11);
    EXPECT_EQ(row.Conpacity(), 11);
    // The slot is counted from the new start, so column 10 is slot 10 here; with the default start
    // of -10 it would be slot 20.
    EXPECT_EQ(row.GetRangeX(10), 10);
    EXPECT_EQ(row.RowData().size(), 11u);
}

}  // namespace
}  // namespace KelvoGame
