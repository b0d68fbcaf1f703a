/*
 * Tests of putting bubbles on the board and taking them off again: single bubbles, patterns that
 * cover several cells, and windmill chains whose members have a cell of their own. A placement is
 * checked from several sides at once, through the cell store, the level's bubble list, the
 * tracker's stock count and the bubble's own links, since these have to change together. The
 * refusal tests put a bubble in the way first, clear the log, and then expect the exact errors and
 * an otherwise unchanged board. The last tests cover the removal counter, the search for the top
 * visible bubble, the choice of a landing cell and the level rotation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/BubbleUtility.h"
#include "board/GridSpaceDef.h"
#include "board/LevelData.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/event/play/OnGameStartEvent.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;

// The store is a single shared instance, so the tests read the same cells that the manager writes.
LevelData& Store() {
    return LevelData::Instance();
}

// Turns a pattern's offsets into board cells. An empty offset list falls back to the head alone,
// which lets a single bubble run through the same loops as a pattern. For a real pattern the
// offsets have to include the head itself, as the callers take the size minus one for the number
// of body cells.
std::vector<HexPoint> PatternCells(HexPoint head, BubbleGroupPatternType pattern) {
    std::vector<HexPoint> cells;
    for (HexPoint offset : BubbleUtility::GetPatternPoint(pattern))
        cells.push_back(head + offset);
    return cells.empty() ? std::vector<HexPoint>{head} : cells;
}

// Bounds hold the highest row in x and the lowest in y. Row numbers fall going down the board, so
// a T3 with its head on row 4 and its body one row below gives {4, 3}, and a T7 around row 4 gives
// {5, 3}.
struct StructureCase {
    const char* name;
    BubbleType::Type type;
    BubbleGroupPatternType pattern;
    HexPoint head;
    BubbleGroupType group;
    Vector2 bounds;  // the highest and the lowest row it covers
};

class CellStructure : public BoardTest, public testing::WithParamInterface<StructureCase> {};

// Attaches one bubble, checks the cells it covers, then detaches it and expects the store, list,
// count and cell object to be as before. The removal counter is the exception, as it goes up by
// one.
TEST_P(CellStructure, AttachWritesEveryCellOfTheBubbleAndDetachTakesThemAllBack) {
    const StructureCase& c = GetParam();
    int added = 0;
    // Subscribed before the spawn, because the add event is raised while the bubble is being
    // attached. A pattern of seven cells still has to raise it once.
    rig->level->m_onAddBubbleEvent.Subscribe(
        engine::Event<BubbleEntity*>::Handler::FromCallable([&](BubbleEntity*) { ++added; }));
    BubbleEntity* bubble = Spawn(c.head, c.type, BubbleColor::None);
    ASSERT_NE(bubble, nullptr) << c.name;

    const std::vector<HexPoint> cells = PatternCells(c.head, c.pattern);
    GridSpaceDef* head = Store().GetItem(c.head);
    ASSERT_NE(head, nullptr) << c.name;
    EXPECT_EQ(bubble->m_gridSpace, head) << c.name;
    EXPECT_TRUE(bubble->m_isAttachedToGrid) << c.name;
    // The head is not counted as body: a T7 covers 7 cells and reports 6, a single bubble reports
    // 0.
    EXPECT_EQ(head->m_groupBodyCount(), static_cast<int>(cells.size()) - 1) << c.name;
    for (HexPoint point : cells) {
        GridSpaceDef* cell = Store().GetItem(point);
        ASSERT_NE(cell, nullptr) << c.name << " " << point;
        EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(cell), bubble) << c.name << " " << point;
        EXPECT_EQ(cell->m_groupType, c.group) << c.name << " " << point;
        EXPECT_EQ(cell->m_groupPatternType, c.pattern) << c.name << " " << point;
        // A head cell names itself as its group head, so this holds for the head as well as for
        // the body cells.
        EXPECT_EQ(cell->m_groupHead(), head) << c.name << " " << point;
        EXPECT_EQ(static_cast<bool>(cell->m_gridSpaceUI), cell == head) << "one cell object, on the head";
    }
    // Kept in a local because the bubble's grid link is null after the detach, while the cell
    // object still has to be checked for its return to the pool.
    GridSpaceContainer* cellObject = bubble->m_gridSpaceUI();
    ASSERT_NE(cellObject, nullptr);
    EXPECT_EQ(cellObject->m_bubbleEntity, bubble);
    EXPECT_EQ(cellObject->transform()->parent(), rig->env->bubblesObjectTr());
    EXPECT_EQ(cellObject->m_heightBounds(), c.bounds) << c.name;
    EXPECT_FALSE(cellObject->m_isVisible()) << "shown only by the row visibility";
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1);
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 1);
    EXPECT_EQ(added, 1);

    EXPECT_TRUE(rig->manager->DetachBubbleFromBoard(*bubble)) << c.name;
    for (HexPoint point : cells)
        EXPECT_EQ(Store().GetItem(point), nullptr) << c.name << " " << point;
    // The rows go with their last bubble, so an emptied board has height 0 and not the height it
    // once reached.
    EXPECT_EQ(Store().m_height(), 0);
    EXPECT_FALSE(bubble->m_isAttachedToGrid);
    EXPECT_EQ(bubble->m_gridSpace, nullptr);
    EXPECT_FALSE(cellObject->gameObject()->activeSelf()) << "the cell object is back in its pool";
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 0);
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 0);
    EXPECT_EQ(rig->manager->m_bubbleRemoveID(), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, CellStructure,
                         testing::Values(StructureCase{"single",
                                                       BubbleType::RegularBubble,
                                                       BubbleGroupPatternType::None,
                                                       {2, 4},
                                                       BubbleGroupType::Single,
                                                       {4, 4}},
                                         StructureCase{"T3 over the two cells below its head",
                                                       BubbleType::Grid3AnimalBubble,
                                                       BubbleGroupPatternType::T3,
                                                       {2, 4},
                                                       BubbleGroupType::Group_Pattern,
                                                       {4, 3}},
                                         StructureCase{"T7 over its head and the six around it",
                                                       BubbleType::Grid7AnimalBubble,
                                                       BubbleGroupPatternType::T7,
                                                       {3, 4},
                                                       BubbleGroupType::Group_Pattern,
                                                       {5, 3}}));

// The expected error tells where the attach failed. A taken head cell gives the plain attach
// error, while a taken body cell gives the one about a local point.
struct RollbackCase {
    const char* name;
    BubbleType::Type type;
    BubbleGroupPatternType pattern;
    HexPoint head;
    HexPoint taken;  // the one cell already holding a bubble
    const char* error;
};

class AttachRollback : public BoardTest, public testing::WithParamInterface<RollbackCase> {};

// A pattern is placed as a whole or not at all. When a body cell is taken, cells already written
// for the refused bubble have to be emptied again, without touching the cell that blocked it.
TEST_P(AttachRollback, APatternBubbleThatDoesNotFitLeavesTheBoardAsItWas) {
    const RollbackCase& c = GetParam();
    BubbleEntity* blocker = Spawn(c.taken);
    // The cell's address is kept so that the loop below can tell the untouched cell from one that
    // was removed and created anew.
    GridSpaceDef* blockerCell = Store().GetItem(c.taken);
    logs().Clear();

    BubbleEntity* bubble = Spawn(c.head, c.type, BubbleColor::None);

    ASSERT_NE(bubble, nullptr) << "the record comes back unattached";
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{std::string("error: ") + c.error}) << c.name;
    EXPECT_FALSE(bubble->m_isAttachedToGrid) << c.name;
    EXPECT_EQ(bubble->m_gridSpace, nullptr) << c.name;
    for (HexPoint point : PatternCells(c.head, c.pattern)) {
        GridSpaceDef* expected = point == c.taken ? blockerCell : nullptr;
        EXPECT_EQ(Store().GetItem(point), expected) << c.name << ": " << point << " keeps what it held";
    }
    // Both counts stay at 1 for the blocker, so the refused bubble must not remain in the list or
    // in the stock count.
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1) << c.name;
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 1) << c.name;
    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(blockerCell), blocker);

    // Nothing of the refused bubble lingers: a later bubble takes the free cells as if it never was.
    BubbleEntityExtension::DestroyBubble(*bubble);
    BubbleEntityExtension::DestroyBubble(*blocker);
    // With the blocker gone too, the same bubble kind has to fit at the same head. A leftover cell
    // from the refused attempt would make this spawn fail.
    EXPECT_NE(Spawn(c.head, c.type, BubbleColor::None)->m_gridSpace, nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachRollback,
                         testing::Values(RollbackCase{"T3 whose second body cell is taken",
                                                      BubbleType::Grid3AnimalBubble,
                                                      BubbleGroupPatternType::T3,
                                                      {2, 4},
                                                      HexPoint{2, 4} + HexPoint::SouthEast,
                                                      "Error to attach bubble local point"},
                                         RollbackCase{"T7 whose last body cell is taken",
                                                      BubbleType::Grid7AnimalBubble,
                                                      BubbleGroupPatternType::T7,
                                                      {3, 4},
                                                      HexPoint{3, 4} + HexPoint::NorthWest,
                                                      "Error to attach bubble local point"},
                                         RollbackCase{"T7 whose head cell is taken",
                                                      BubbleType::Grid7AnimalBubble,
                                                      BubbleGroupPatternType::T7,
                                                      {3, 4},
                                                      {3, 4},
                                                      "Error to attach bubble"}));

using WindmillTest = BoardTest;

// Three offset coordinates, column first and then row, lying on rows 6 and 7. The first entry
// becomes the head of the chain.
std::vector<Vector2Int> Ring() {
    return {{2, 6}, {3, 6}, {2, 7}};
}

// Unlike a pattern, a chain has several bubbles linked through a common head cell, so three
// members give three list entries and three cell objects. The body count of 2 leaves out the head.
TEST_F(WindmillTest, EveryMemberHasItsOwnCellChainedUnderTheFirst) {
    const std::vector<Vector2Int> offsets = Ring();
    BubbleEntity* head =
        rig->manager->CreateChainedBubble(offsets, BubbleType::WindMillBubble, BubbleColor::None);
    ASSERT_NE(head, nullptr);

    GridSpaceDef* headCell = head->m_gridSpace;
    EXPECT_EQ(headCell->m_offsetPoint(), offsets[0]);
    ASSERT_EQ(headCell->m_groupBodyCount(), 2);
    for (const Vector2Int offset : offsets) {
        GridSpaceDef* cell = Store().GetItem(offset.x, offset.y);
        ASSERT_NE(cell, nullptr) << offset;
        EXPECT_EQ(cell->m_groupType, BubbleGroupType::Group_Chain) << offset;
        EXPECT_EQ(cell->m_groupHead(), headCell) << offset;
        ASSERT_TRUE(cell->m_gridSpaceUI) << "each member its own cell object " << offset;
        EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(cell), cell->m_gridSpaceUI->m_bubbleEntity);
    }
    // While chained, the head's bounds span the whole group, rows 7 down to 6. They have to shrink
    // to {6, 6} when the chain dissolves, or the head would go on claiming a row it does not
    // cover.
    EXPECT_EQ(head->m_gridSpaceUI()->m_heightBounds(), Vector2(7, 6));
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 3);

    // One member leaving dissolves the chain; the others stay as cells of their own.
    BubbleEntity* middle = Store().GetItem(3, 6)->m_gridSpaceUI->m_bubbleEntity;
    // The member removed here is not the head, which shows that losing a body member is enough to
    // break up the group. The remaining two become heads of their own cells and stay in the
    // level's list.
    EXPECT_TRUE(rig->manager->DetachBubbleFromBoard(*middle));
    EXPECT_EQ(headCell->m_groupBodyCount(), 0);
    GridSpaceDef* last = Store().GetItem(2, 7);
    EXPECT_TRUE(last->IsGroupHead()) << "no group head left";
    EXPECT_EQ(Store().GetItem(3, 6), nullptr);
    EXPECT_EQ(head->m_gridSpaceUI()->m_heightBounds(), Vector2(6, 6)) << "the head covers its own row only";
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 2);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The errors are listed in the order they are logged. An empty list means that the call is refused
// silently, as for the empty ring.
struct WindmillRefusal {
    const char* name;
    std::vector<Vector2Int> offsets;
    std::vector<std::string> errors;
};

class WindmillRefused : public BoardTest, public testing::WithParamInterface<WindmillRefusal> {};

// A chain with one bad member places none of its members, even when the bad one comes last in the
// list and the ones before it were fine.
TEST_P(WindmillRefused, NothingOfItIsPlaced) {
    const WindmillRefusal& c = GetParam();
    // Spawn takes a hex point while the chain takes offset points, so the blocking cell is
    // converted to land on the same (3, 6) that the cases name.
    Spawn(GameUtil::OffsetPointToHexPoint(Vector2Int{3, 6}));  // a bubble already on the board
    logs().Clear();

    EXPECT_EQ(rig->manager->CreateChainedBubble(c.offsets, BubbleType::WindMillBubble, BubbleColor::None),
              nullptr)
        << c.name;

    EXPECT_EQ(logs().Lines(), c.errors) << c.name;
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1) << c.name;
    // The lone bubble on row 6 gives a height of 1, so the height is not simply the number of the
    // top row.
    EXPECT_EQ(Store().m_height(), 1) << c.name << ": only the row of the bubble there before";
    // The records are counted after a frame has passed, and the one still out belongs to the
    // bubble that was there before the call.
    StepFrames(1);
    EXPECT_EQ(RecordsOut(), 1) << c.name << ": every member's record went back";
}

// The cases fail at different points. Column 11 is refused as an invalid cell, and a repeated (2,
// 5) is reported as not empty although the board has nothing there. Row 700 gets past those checks
// and fails in the attach itself, which logs two errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindmillRefused,
    testing::Values(WindmillRefusal{"a member off the board",
                                    {{2, 6}, {11, 6}},
                                    {"error: CreateChainedBubble, invalid cell (11, 6)"}},
                    WindmillRefusal{"a member on a taken cell",
                                    {{2, 5}, {3, 6}},
                                    {"error: CreateChainedBubble, cell is not empty (3, 6)"}},
                    WindmillRefusal{"a cell named twice",
                                    {{2, 5}, {1, 5}, {2, 5}},
                                    {"error: CreateChainedBubble, cell is not empty (2, 5)"}},
                    WindmillRefusal{"a member the row store cannot reach",
                                    {{2, 5}, {2, 700}},
                                    {"error: BUG", "error: Error to attach bubble"}},
                    WindmillRefusal{"an empty ring", {}, {}}));

// The kind is checked even though the offsets are the good ones from Ring, and the refusal must
// leave the board without rows.
TEST_F(WindmillTest, OnlyWindmillsChain) {
    const std::vector<Vector2Int> offsets = Ring();
    EXPECT_EQ(rig->manager->CreateChainedBubble(offsets, BubbleType::RegularBubble, BubbleColor::Red),
              nullptr);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: typeRegularBubble is not support"});
    EXPECT_EQ(Store().m_height(), 0);
}

using BubbleManagerTest = BoardTest;

// The refused shot gets a null cell back and does not join the level's list, which still counts
// just the bubble that held the cell.
TEST_F(BubbleManagerTest, AShotOnATakenCellIsRefused) {
    Spawn({4, 2});
    BubbleEntity& shot = Shot();
    logs().Clear();
    EXPECT_EQ(rig->manager->AttachBubbleAmmoToBoard(shot, {4, 2}), nullptr);
    EXPECT_EQ(logs().Lines(),
              std::vector<std::string>{"error: AttachCollisionBubbleToGrid, grid is not empty"});
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1);
}

// A refused detach does not move the counter: after one refusal and three real removals it reads
// 3. The game start event sets it back to 0.
TEST_F(BubbleManagerTest, DetachRefusesAnUnattachedBubbleAndTheCountRestartsWithEveryGame) {
    BubbleEntity& shot = Shot();
    logs().Clear();
    EXPECT_FALSE(rig->manager->DetachBubbleFromBoard(shot));
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: cannot detach unattached bubble"});

    // The bubbles are spawned and detached one after another, so the board holds at most one of
    // them at a time.
    for (int x = 0; x < 3; ++x)
        rig->manager->DetachBubbleFromBoard(*Spawn({x, 0}));
    EXPECT_EQ(rig->manager->m_bubbleRemoveID(), 3);
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{false});
    EXPECT_EQ(rig->manager->m_bubbleRemoveID(), 0);
}

// Despite the method's name the result here is fixed. Row 1 lies above row 0, and within row 1 the
// bubble at x 1 wins over the one at x 3, although it was spawned last.
TEST_F(BubbleManagerTest, TheTopVisibleBubbleIsTheFirstShownOneFromTheTopRowDown) {
    EXPECT_EQ(rig->manager->FindRandomTopVisibleBubble(), nullptr) << "no row shown yet";
    SpawnShown({0, 0});
    SpawnShown({3, 1});
    BubbleEntity* topLeft = SpawnShown({1, 1});
    // The search skips rows that have not been marked as shown, so visibility has to be updated
    // after the spawns and before the search.
    rig->visibility->UpdateVisibility();
    EXPECT_EQ(rig->manager->FindRandomTopVisibleBubble(), topLeft);
}

// The cell is worked out from the graphic's world position. Over the free {4, 1} that cell is
// returned, while over the taken {2, 1} the answer is INVALID with an error, not a free neighbour.
TEST_F(BubbleManagerTest, ANewBubbleIsPlacedOnTheFreeCellUnderItsGraphic) {
    Spawn({2, 1});
    BubbleEntity& shot = Shot();
    shot.m_bubbleGraphic->transform()->SetPosition(CellWorld({4, 1}));
    EXPECT_EQ(rig->level->GetPerfectPositionForNewBubble(*shot.m_bubbleGraphic, nullptr), (HexPoint{4, 1}));

    logs().Clear();
    shot.m_bubbleGraphic->transform()->SetPosition(CellWorld({2, 1}));
    EXPECT_EQ(rig->level->GetPerfectPositionForNewBubble(*shot.m_bubbleGraphic, nullptr), HexPoint::INVALID);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: there has a bubble in the positin"});
}

TEST_F(BubbleManagerTest, TheLevelRotationReadsBackTheTurnItWasGiven) {
    rig->level->SetLevelRotation(30.0f);
    // Compared with a tolerance, since the value read back need not match the given float exactly.
    EXPECT_NEAR(rig->level->GetLevelRotation(), 30.0f, 1e-3f);
}

}  // namespace
}  // namespace KelvoGame::Bubble
