/*
 * Tests the board store, which maps cells to records it points to, and the cell record itself with
 * its group links. Records are built by MakeCell and owned by the test, so they must outlive their
 * use through the store. A record is attached under its hex point and can then be found by hex
 * point or by offset column and row. The last test uses the shared store across a scene change,
 * where it has to be reset because it lives longer than any scene.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BubbleFixture.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "board/LevelData.h"
#include "engine/testing/LogCapture.h"

namespace KelvoGame::Bubble {
namespace {

// Gives a blank record at a hex point. Setting the point also settles the offset point, so a test
// can attach the record by one and look it up by the other.
GridSpaceDef MakeCell(HexPoint point) {
    GridSpaceDef cell;
    cell.Init();
    cell.SetHexPoint(point);
    return cell;
}

TEST(BoardStore, AnEmptyStoreHasNoRowsAndNoCells) {
    LevelData store;
    EXPECT_EQ(store.m_height(), 0);
    // An empty store answers int's lowest value for both rows, so a caller can tell "no rows" from
    // row 0.
    EXPECT_EQ(store.m_topRowHeight(), -2147483648);
    EXPECT_EQ(store.m_bottomRowHeight(), LevelData::INVALID_HEIGHT);
    EXPECT_EQ(store.GetItem({0, 0}), nullptr);
    EXPECT_EQ(store.GetItem(3, 400), nullptr);
}

TEST(BoardStore, KeepsRecordsByCellBetweenItsHighestAndLowestRow) {
    LevelData store;
    GridSpaceDef high = MakeCell({-2, 4});
    GridSpaceDef low = MakeCell({3, 1});
    ASSERT_TRUE(store.AttachItemToGrid(&high, high.m_hexPoint()));
    ASSERT_TRUE(store.AttachItemToGrid(&low, low.m_hexPoint()));

    // The offset column is x plus half the row, rounded down: -2 + 4 / 2 = 0.
    EXPECT_EQ(high.m_offsetPoint(), (Vector2Int{0, 4}))
        << "the offset column starts at the board's left edge";
    EXPECT_EQ(store.GetItem({-2, 4}), &high);
    EXPECT_EQ(store.GetItem(0, 4), &high);
    EXPECT_EQ(store.GetItem(low.m_offsetPoint().x, low.m_offsetPoint().y), &low);
    EXPECT_EQ(store.GetItem({-1, 4}), nullptr);
    EXPECT_EQ(store.GetItem({0, 3}), nullptr) << "a row between the two holds nothing";
    EXPECT_EQ(store.m_topRowHeight(), 4);
    EXPECT_EQ(store.m_bottomRowHeight(), 1);
    // The height counts both end rows and the empty ones between them: 4 - 1 + 1 = 4.
    EXPECT_EQ(store.m_height(), 4);

    store.Reset();
    EXPECT_EQ(store.m_height(), 0);
    EXPECT_EQ(store.GetItem({-2, 4}), nullptr);
}

// One operation on a prepared store, with the answer, the record left in the cell and the log
// lines it must give. The expected record is chosen by a function because the records are made
// anew for each case, after the table is built.
struct StoreCase {
    const char* name;
    bool (*act)(LevelData& store, GridSpaceDef& stored, GridSpaceDef& other);
    bool answer;
    GridSpaceDef* (*cellAfter)(GridSpaceDef& stored, GridSpaceDef& other);
    std::vector<std::string> log;
};

GridSpaceDef* Stored(GridSpaceDef& stored, GridSpaceDef&) {
    return &stored;
}
GridSpaceDef* Other(GridSpaceDef&, GridSpaceDef& other) {
    return &other;
}
GridSpaceDef* Nothing(GridSpaceDef&, GridSpaceDef&) {
    return nullptr;
}

// A store holding `stored` at (2, 3); `other` is a record for the same cell that the store does not hold.
TEST(BoardStore, AddsReplacesAndRemovesAsTheRowStoreAllows) {
    const StoreCase cases[] = {
        {"a taken cell refuses a second record",
         [](LevelData& s, GridSpaceDef&, GridSpaceDef& o) { return s.AttachItemToGrid(&o, o.m_hexPoint()); },
         false,
         Stored,
         {}},
        {"replace stores whatever the cell held",
         [](LevelData& s, GridSpaceDef&, GridSpaceDef& o) { return s.ReplaceItem(o.m_hexPoint(), &o); },
         true,
         Other,
         {}},
        {"remove by record",
         [](LevelData& s, GridSpaceDef& r, GridSpaceDef&) { return s.RemoveItem(&r); },
         true,
         Nothing,
         {}},
        {"remove by hex point",
         [](LevelData& s, GridSpaceDef& r, GridSpaceDef&) { return s.RemoveItem(r.m_hexPoint()); },
         true,
         Nothing,
         {}},
        {"remove by offset",
         [](LevelData& s, GridSpaceDef&, GridSpaceDef&) { return s.RemoveItem(3, 3); },
         true,
         Nothing,
         {}},
        {"remove an empty cell by point",
         [](LevelData& s, GridSpaceDef&, GridSpaceDef&) {
             // Hex (0, 3) is offset (1, 3): the row exists, since the stored record is in it at
             // column 3, but this cell is empty.
             return s.RemoveItem(HexPoint{0, 3});
         },
         false,
         Stored,
         {"error: Remove not existed item"}},
        {"remove a record twice",
         [](LevelData& s, GridSpaceDef& r, GridSpaceDef&) { return s.RemoveItem(&r) && s.RemoveItem(&r); },
         false,
         Nothing,
         {"error: RemoveGrid fail"}},
    };
    for (const StoreCase& c : cases) {
        // Each case gets its own store and records, since most of the operations change them.
        LevelData store;
        GridSpaceDef stored = MakeCell({2, 3});
        GridSpaceDef other = MakeCell({2, 3});
        ASSERT_TRUE(store.AttachItemToGrid(&stored, stored.m_hexPoint()));
        // The capture starts after the set-up, so the log holds just what the operation writes.
        engine::testing::LogCapture log;

        // For the record removed twice, the first removal succeeds and && passes on the second
        // one's answer, which is false and logs the error.
        EXPECT_EQ(c.act(store, stored, other), c.answer) << c.name;
        EXPECT_EQ(store.GetItem({2, 3}), c.cellAfter(stored, other)) << c.name;
        EXPECT_EQ(log.Lines(), c.log) << c.name;
    }
}

TEST(BoardStore, SwitchesTwoHeldRecordsAndNothingElse) {
    LevelData store;
    GridSpaceDef left = MakeCell({1, 2});
    GridSpaceDef right = MakeCell({4, 3});
    ASSERT_TRUE(store.AttachItemToGrid(&left, left.m_hexPoint()));
    // A switch needs a record in both cells. With one missing it must fail before moving anything,
    // or the record that is there would be lost or misplaced.
    EXPECT_FALSE(store.SwitchItem({1, 2}, {4, 3})) << "one cell is empty";
    EXPECT_EQ(store.GetItem({1, 2}), &left);
    EXPECT_EQ(store.GetItem({4, 3}), nullptr);

    ASSERT_TRUE(store.AttachItemToGrid(&right, right.m_hexPoint()));
    EXPECT_TRUE(store.SwitchItem({1, 2}, {4, 3}));
    EXPECT_EQ(store.GetItem({1, 2}), &right);
    EXPECT_EQ(store.GetItem({4, 3}), &left);

    // The switch leaves the same two rows in use, 2 and 3, so rows just outside them stay invalid.
    EXPECT_TRUE(store.IsHeightValid(2));
    EXPECT_TRUE(store.IsHeightValid(3));
    EXPECT_FALSE(store.IsHeightValid(4));
    EXPECT_FALSE(store.IsHeightValid(1));
}

TEST(CellRecord, InitMakesItBlankAndKeepsItsPoint) {
    GridSpaceDef head = MakeCell({1, 1});
    GridSpaceDef cell = MakeCell({4, -3});
    cell.m_groupType = BubbleGroupType::Group_Pattern;
    cell.m_groupPatternType = BubbleGroupPatternType::T3;
    cell.m_lastSearchId = 5;
    cell.m_neighborSearchId = 6;
    // Gives the cell a body, so that Init has a group to dissolve as well as fields to clear.
    cell.AddGroupBody(&head);

    cell.Init();

    EXPECT_EQ(cell.m_groupType, BubbleGroupType::Single);
    EXPECT_EQ(cell.m_groupPatternType, BubbleGroupPatternType::None);
    EXPECT_EQ(cell.m_lastSearchId, 0);
    EXPECT_EQ(cell.m_neighborSearchId, 0);
    EXPECT_EQ(cell.m_groupBodyCount(), 0);
    EXPECT_TRUE(cell.IsGroupHead());
    EXPECT_EQ(cell.m_groupHead(), &cell) << "a record without a head is its own";
    EXPECT_EQ(cell.m_hexPoint(), (HexPoint{4, -3}));
    // A negative row shows the rounding: half of -3 rounds down to -2, so the column is 4 - 2 = 2.
    // Rounding towards zero would give 3.
    EXPECT_EQ(cell.m_offsetPoint(), (Vector2Int{2, -3}));
}

TEST(CellRecord, ABodyBelongsToOneHeadOnly) {
    GridSpaceDef head = MakeCell({0, 4});
    GridSpaceDef rival = MakeCell({3, 4});
    GridSpaceDef body = MakeCell({0, 3});
    head.AddGroupBody(&body);
    EXPECT_EQ(body.m_groupHead(), &head);
    EXPECT_FALSE(body.IsGroupHead());

    engine::testing::LogCapture log;
    // A body that already has a head is refused with an error, and neither head's list nor the
    // body's own link changes.
    rival.AddGroupBody(&body);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: body has been a group?"});
    EXPECT_EQ(body.m_groupHead(), &head);
    EXPECT_EQ(head.m_groupBody(), std::vector<GridSpaceDef*>{&body});
    EXPECT_EQ(rival.m_groupBodyCount(), 0);
}

// The play scene's unload: it empties the one board store.
class PlaySceneUnload : public engine::Behaviour {
    void OnDestroy() override { LevelData::Instance().Reset(); }
};

using BoardStoreLifetime = BubbleFixture;

// Fills the shared store from one scene, then loads another. Destroying the first scene's object
// runs PlaySceneUnload, which must leave no row behind for the next scene to find.
TEST_F(BoardStoreLifetime, TheRunLongStoreHoldsNothingOfAnUnloadedPlayScene) {
    world().scenes().Register("GamePlayScene", [](engine::Scene&) {
        engine::GameObject::Create("GamePlay")->AddComponent<PlaySceneUnload>();
    });
    world().scenes().Register("LevelSceneGrid", [](engine::Scene&) { engine::GameObject::Create("Levels"); });
    ASSERT_TRUE(LoadScene("GamePlayScene"));
    LevelData& store = LevelData::Instance();
    std::deque<GridSpaceDef> cells;  // outlive the scene, as a holder that kept one would
    for (int x = 0; x < 3; ++x) {
        // The store keeps this record's address. Adding to the end of a deque leaves earlier
        // elements where they are, whereas a growing vector could move them.
        GridSpaceDef& cell = cells.emplace_back(MakeCell({x, 2}));
        auto* container = engine::GameObject::Create("Cell")->AddComponent<GridSpaceContainer>();
        container->m_gridSpace = &cell;
        container->m_bubbleEntity = &Bubble(BubbleType::RegularBubble, BubbleColor::Red);
        cell.m_gridSpaceUI = container;
        ASSERT_TRUE(store.AttachItemToGrid(&cell, cell.m_hexPoint()));
    }
    StepFrames(2);
    ASSERT_EQ(store.m_height(), 1);

    ASSERT_TRUE(LoadScene("LevelSceneGrid"));

    EXPECT_EQ(store.m_height(), 0);
    EXPECT_EQ(store.m_topRowHeight(), LevelData::INVALID_HEIGHT);
    for (GridSpaceDef& cell : cells) {
        EXPECT_EQ(store.GetItem(cell.m_hexPoint()), nullptr) << cell.m_hexPoint();
        // The record is still alive here but its cell object is not, so the link must read as null
        // by itself, and looking up the bubble through it must give null too.
        EXPECT_EQ(cell.m_gridSpaceUI, nullptr) << "the destroyed cell object reads none";
        EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(&cell), nullptr);
    }
    EXPECT_EQ(logs().ErrorCount(), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
