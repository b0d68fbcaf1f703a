/*
 * Checks a single board cell object: which rows it covers and where it sits, how it shows and
 * hides, and what recycling leaves behind. The tests make GridSpaceDef records first, link group
 * bodies to their head where there are any, and only then build cell objects on them. The fixture
 * owns the records, and the cells, bubbles and group heads point into them. From there the tests
 * call the cell directly and read its fields, its game object and the log.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BubbleFixture.h"
#include "board/BubbleAnchor.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "core/IntrusiveList.h"

namespace KelvoGame::Bubble {
namespace {

using engine::GameObject;
using engine::Vector2;

// Cell objects of a board root whose cells are one unit wide and one unit high.
class CellObjectTest : public BubbleFixture {
public:
    void SetUp() override {
        level = GameObject::Create("Board")->AddComponent<GameLevel>();
        // Comes before the first CellObject call, so the cells are placed and checked against the
        // same unit-sized grid.
        level->m_hexMap.UpdateDimension({1.0f, 1.0f});
    }

    GridSpaceDef& Record(HexPoint point, BubbleGroupType group = BubbleGroupType::Single,
                         BubbleGroupPatternType pattern = BubbleGroupPatternType::None) {
        GridSpaceDef& record = m_records.emplace_back();
        // Init goes first so that the point, group and pattern set after it stand.
        record.Init();
        record.SetHexPoint(point);
        record.m_groupType = group;
        record.m_groupPatternType = pattern;
        return record;
    }

    // A cell object as the bubble manager makes it, with the record's bubble; hidden.
    GridSpaceContainer* CellObject(GridSpaceDef& record) {
        GameObject* object = GameObject::Create("Cell");
        object->AddComponent<BubbleAnchor>();
        auto* cell = object->AddComponent<GridSpaceContainer>();
        cell->Init(level);
        cell->m_bubbleEntity = &Bubble(BubbleType::RegularBubble, BubbleColor::Red);
        // Ties the three into a ring before SetGridSpace runs: cell to bubble, bubble to record,
        // record to cell. The bubble is already marked as attached by then.
        cell->m_bubbleEntity->m_gridSpace = &record;
        cell->m_bubbleEntity->m_isAttachedToGrid = true;
        record.m_gridSpaceUI = cell;
        cell->SetGridSpace(&record);
        // Starts inactive, so an activeSelf of true later on can only come from SetVisible.
        object->SetActive(false);
        return cell;
    }

    // A graphic with a collider child, already shown for the cell's bubble. Made awake, as a pooled
    // graphic is, before it goes under the hidden cell.
    BubbleGraphic* GiveGraphic(GridSpaceContainer& cell) {
        GameObject* object = GameObject::Create("Graphic");
        auto* graphic = object->AddComponent<BubbleGraphic>();
        // As a child of the graphic, the collider is active in the hierarchy only while the
        // graphic and the cell above it are active too.
        graphic->m_colliderObject = GameObject::Create("Collider", object->transform());
        object->transform()->SetParent(cell.transform(), false);
        cell.m_bubbleEntity->m_bubbleGraphic = graphic;
        return graphic;
    }

    GameLevel* level = nullptr;

private:
    // A deque keeps references to earlier elements valid while emplace_back adds more. Cells and
    // bubbles hold pointers to these records, so a vector that reallocates would leave them
    // dangling.
    std::deque<GridSpaceDef> m_records;
};

struct BoundsCase {
    const char* name;
    BubbleGroupType group;
    BubbleGroupPatternType pattern;
    // Offsets from the head rather than board points; the head itself is not listed.
    std::vector<HexPoint> body;
    Vector2 bounds;  // top row, bottom row
    Vector2 visualOffset;
    // Only the windmill gives a head of its own, on row 6; the other cases use this one on row 4.
    HexPoint headPoint{2, 4};
};

class CellBounds : public CellObjectTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(CellBounds, CoverTheRowsOfTheBubble) {
    const BoundsCase& c = GetParam();
    const HexPoint headPoint = c.headPoint;
    GridSpaceDef& head = Record(headPoint, c.group, c.pattern);
    // Turns offsets into board points: the windmill head {2, 6} with {0, 1} and {1, -1} gets
    // bodies at {2, 7} and {3, 5}, hence bounds of {7, 5}. Bodies get records but no cell objects,
    // as only the head's cell is read.
    for (HexPoint offset : c.body)
        head.AddGroupBody(&Record(headPoint + offset, c.group, c.pattern));
    GridSpaceContainer* cell = CellObject(head);
    cell->UpdateHeightBounds();  // a chain head gets its bounds once the chain is whole

    EXPECT_EQ(cell->m_heightBounds(), c.bounds) << c.name;
    EXPECT_EQ(cell->m_visualPosition(), level->CubicToBubblesObjectPosition(headPoint) + c.visualOffset)
        << c.name;
    // The T3 shift of -0.2 shows up in the visual position alone; the offset position stays zero
    // there as well.
    EXPECT_EQ(cell->m_offsetPosition(), Vector2::zero()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellBounds,
    testing::Values(
        BoundsCase{"single", BubbleGroupType::Single, BubbleGroupPatternType::None, {}, {4, 4}, {}},
        BoundsCase{"T3 sits a little low over its two lower cells",
                   BubbleGroupType::Group_Pattern,
                   BubbleGroupPatternType::T3,
                   {HexPoint::SouthWest, HexPoint::SouthEast},
                   {4, 3},
                   {0.0f, -0.2f}},
        BoundsCase{"T7",
                   BubbleGroupType::Group_Pattern,
                   BubbleGroupPatternType::T7,
                   {HexPoint::West, HexPoint::NorthEast, HexPoint::SouthEast},
                   {5, 3},
                   {}},
        BoundsCase{"windmill over rows 6, 7 and 5",
                   BubbleGroupType::Group_Chain,
                   BubbleGroupPatternType::None,
                   {{0, 1}, {1, -1}},
                   {7, 5},
                   {},
                   {2, 6}}));

TEST_F(CellObjectTest, HidingKeepsOrGivesBackTheGraphicAsAsked) {
    GridSpaceContainer* cell = CellObject(Record({1, 2}));
    BubbleGraphic* graphic = GiveGraphic(*cell);
    StepFrames(1);

    cell->SetVisible(true, false);
    EXPECT_TRUE(cell->m_isVisible());
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    // activeInHierarchy needs the cell, the graphic and the collider all to be on, so this covers
    // the whole chain of parents.
    EXPECT_TRUE(graphic->m_colliderObject->activeInHierarchy()) << "a shown bubble collides";
    EXPECT_TRUE(cell->m_bubbleEntity->IsAttachedAndVisible());

    cell->SetVisible(false, false);
    StepFrames(1);
    EXPECT_FALSE(cell->m_isVisible());
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->m_bubbleEntity->m_bubbleGraphic, graphic) << "kept without removeUI";
    // The hidden cell would make activeInHierarchy false anyway; activeSelf shows that the
    // collider itself was switched off.
    EXPECT_FALSE(graphic->m_colliderObject->activeSelf()) << "only its collider is off";
    EXPECT_FALSE(cell->m_bubbleEntity->IsAttachedAndVisible());
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(CellObjectTest, ShowingAWindmillHeadShowsTheWholeChain) {
    GridSpaceDef& head = Record({0, 6}, BubbleGroupType::Group_Chain);
    GridSpaceDef& second = Record({1, 6}, BubbleGroupType::Group_Chain);
    GridSpaceDef& third = Record({0, 7}, BubbleGroupType::Group_Chain);
    head.AddGroupBody(&second);
    head.AddGroupBody(&third);
    GridSpaceContainer* headCell = CellObject(head);
    std::vector<GridSpaceContainer*> cells{headCell, CellObject(second), CellObject(third)};

    // One call on the head has to reach both bodies, which is why all three records are linked
    // before their cells are made.
    headCell->SetVisible(true, false);
    for (GridSpaceContainer* cell : cells) {
        EXPECT_TRUE(cell->m_isVisible()) << cell->m_gridSpace->m_hexPoint();
        EXPECT_TRUE(cell->gameObject()->activeSelf()) << cell->m_gridSpace->m_hexPoint();
    }
    headCell->SetVisible(false, true);
    for (GridSpaceContainer* cell : cells)
        EXPECT_FALSE(cell->m_isVisible()) << cell->m_gridSpace->m_hexPoint();

    // Showing does not travel from a body back to its head, unlike the call on the head above.
    cells[1]->SetVisible(true, false);
    EXPECT_FALSE(headCell->m_isVisible()) << "a chain member shows only itself";
}

TEST_F(CellObjectTest, RecyclingForgetsTheCellAndReportsOneStillListedAsShown) {
    GridSpaceContainer* cell = CellObject(Record({3, 0}));
    EXPECT_FALSE(cell->IsBusy());
    cell->m_bubbleEntity->m_isPendingDestroy = true;
    EXPECT_TRUE(cell->IsBusy());

    IntrusiveList<GridSpaceContainer> shown;
    shown.AddLast(cell->m_visibleListNode);
    cell->OnRecycle();
    // Compares the whole log, so an extra line fails the test just as a missing one does.
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: OnRecycle m_visibleListNode is not null"});
    EXPECT_EQ(cell->m_gridSpace, nullptr);
    EXPECT_EQ(cell->m_bubbleEntity, nullptr);
    // The list is a local while the node belongs to the cell, so the two are parted before the
    // list goes out of scope.
    shown.Remove(cell->m_visibleListNode);
}

}  // namespace
}  // namespace KelvoGame::Bubble
