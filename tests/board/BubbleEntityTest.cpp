/*
 * Checks the state rules of a bubble record and how a board cell finds the bubble lying on it. The
 * first tests use bare records; the later ones take controlled bubbles from the fixture,
 * reinitialise them or call operations on them, and read the captured log, which is cleared
 * beforehand so that only the tested calls count. CellTest adds hand-made cells linked to bubbles
 * in both directions, so lookup and visibility can be tried without a whole board.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BubbleFixture.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "core/IntrusiveList.h"
#include "engine/testing/LogCapture.h"

namespace KelvoGame::Bubble {
namespace {

using Attr = BubbleAttrFlagType;

// Life needs four things at once: hit points above zero, not destroyed, no match type and no
// pending destroy. Each failing row breaks just one of them, so a wrong answer points to a single
// condition.
struct AliveCase {
    const char* name;
    int hitCount;
    bool destroyed;
    BubbleMatchType matchType;
    bool pendingDestroy;
    bool alive;
};

TEST(BubbleRecord, IsAliveOnlyWithHitPointsAndNothingDecided) {
    const AliveCase cases[] = {
        {"fresh", 1, false, BubbleMatchType::None, false, true},
        {"no hit points left, nothing else set", 0, false, BubbleMatchType::None, false, false},
        {"matched, hit points left", 2, false, BubbleMatchType::Color, false, false},
        {"destroyed", 1, true, BubbleMatchType::None, false, false},
        {"pending destroy", 1, false, BubbleMatchType::None, true, false},
    };
    for (const AliveCase& c : cases) {
        BubbleEntity bubble;
        bubble.m_hitCount = c.hitCount;
        bubble.m_isDestroyed = c.destroyed;
        bubble.m_matchType = c.matchType;
        bubble.m_isPendingDestroy = c.pendingDestroy;
        EXPECT_EQ(bubble.m_isAlive(), c.alive) << c.name;
        // m_isBusy follows the pending-destroy flag alone: the matched and destroyed rows are
        // neither alive nor busy.
        EXPECT_EQ(bubble.m_isBusy(), c.pendingDestroy) << c.name;
    }
}

// Ice | Tint shows how the three queries differ: HasAttr(Ice) is true, the all-bits query for Ice
// | Cloud is false because Cloud is missing, and the any-bit query is true because of Ice.
struct AttrCase {
    const char* name;
    Attr word;
    bool hasAttrIce;
    bool hasAllIceCloud;
    bool hasAnyIceCloud;
};

TEST(BubbleRecord, AttributeTestsNeedAllOrAnyOfTheBits) {
    const AttrCase cases[] = {
        {"ice and tint", Attr::Ice | Attr::Tint, true, false, true},
        {"ice alone", Attr::Ice, true, false, true},
        {"ice and cloud", Attr::Ice | Attr::Cloud, true, true, true},
        {"cloud alone", Attr::Cloud, false, false, true},
        {"nothing", Attr::None, false, false, false},
    };
    for (const AttrCase& c : cases) {
        BubbleEntity bubble;
        bubble.SetAttrFlag(static_cast<std::uint32_t>(c.word));
        EXPECT_EQ(bubble.HasAttr(Attr::Ice), c.hasAttrIce) << c.name;
        EXPECT_EQ(bubble.HasAttrFlag(Attr::Ice | Attr::Cloud), c.hasAllIceCloud) << c.name;
        EXPECT_EQ(bubble.HasAnyAttrFlag(Attr::Ice | Attr::Cloud), c.hasAnyIceCloud) << c.name;
    }

    BubbleEntity bubble;
    bubble.AddAttrFlag(Attr::Shield | Attr::Punishment);
    // Tint was not set, so removing it must leave it clear; a removal that toggled bits would
    // switch it on.
    bubble.RemoveAttrFlag(Attr::Shield | Attr::Tint);
    EXPECT_EQ(bubble.m_attr, static_cast<std::uint32_t>(Attr::Punishment));
}

using BubbleEntityTest = BubbleFixture;

// The record gets leftovers from an earlier use, and InitWith has to clear them without help from
// the caller. List membership is the exception, since the board's list still links through the
// node inside the record.
TEST_F(BubbleEntityTest, InitPutsAReusedRecordInTheNewKindsStartingState) {
    BubbleEntity& bubble = Bubble(BubbleType::RegularBubble, BubbleColor::Red);
    BubbleEntity other;
    bubble.m_hitCount = 0;
    bubble.m_isDestroyed = true;
    bubble.m_isPendingDestroy = true;
    bubble.m_matchType = BubbleMatchType::Hang;
    bubble.m_hangIsProcessed = true;
    bubble.m_isDropping = true;
    bubble.m_fromBubbleAmmo = &other;
    bubble.m_generatorState = BubbleEntity::GeneratorState::State3;
    bubble.m_windmillMoveCount = 2;
    bubble.m_spawnSource = BubbleSpawnSourceType::Player;
    bubble.m_chainPoint.push_back({1, 2});
    bubble.m_recordedMatchSequenceIdList.push_back(4);
    bubble.m_matchSequenceId = 4;
    bubble.AddAttrFlag(Attr::Ice);
    bubble.m_hitResults.push_back({&other, true, false});
    IntrusiveList<BubbleEntity> boardList;
    boardList.AddLast(bubble.m_listNode);

    bubble.InitWith(Controller(BubbleType::WoodBubble, 3));

    EXPECT_EQ(bubble.m_bubbleType(), BubbleType::WoodBubble);
    EXPECT_EQ(bubble.m_hitCount, 3) << "the new kind's default hit count";
    // True only if m_isDestroyed, m_isPendingDestroy and m_matchType were reset too, so this one
    // check covers those three leftovers.
    EXPECT_TRUE(bubble.m_isAlive());
    EXPECT_EQ(bubble.m_bubbleColor, BubbleColor::None);
    EXPECT_EQ(bubble.m_attr, 0u);
    EXPECT_FALSE(bubble.m_hangIsProcessed);
    EXPECT_FALSE(bubble.m_isDropping);
    EXPECT_EQ(bubble.m_fromBubbleAmmo, nullptr);
    EXPECT_EQ(bubble.m_generatorState, BubbleEntity::GeneratorState::State1);
    EXPECT_EQ(bubble.m_windmillMoveCount, 0);
    EXPECT_EQ(bubble.m_spawnSource, BubbleSpawnSourceType::Predefine);
    EXPECT_TRUE(bubble.m_chainPoint.empty());
    EXPECT_TRUE(bubble.m_recordedMatchSequenceIdList.empty());
    EXPECT_EQ(bubble.m_matchSequenceId, 0);
    EXPECT_TRUE(bubble.m_hitResults.empty());
    EXPECT_TRUE(bubble.m_isInitedOnce);
    EXPECT_EQ(bubble.m_listNode.Owner(), &boardList) << "the record keeps its list nodes";
    EXPECT_EQ(bubble.m_listNode.Value(), &bubble);
    // The list is local while the bubble comes from the fixture, so the node is unlinked before
    // the list goes out of scope.
    boardList.Remove(bubble.m_listNode);
}

// Unlike the other leftovers, a filled effect list is logged as an error as well as cleared.
// Comparing the whole log shows that nothing else was reported.
TEST_F(BubbleEntityTest, InitOfARecordStillHoldingAnEffectListReportsItAndEmptiesIt) {
    BubbleEntity& bubble = Bubble(BubbleType::BombBubble);
    BubbleEntity& victim = Bubble(BubbleType::RegularBubble, BubbleColor::Blue);
    bubble.m_effectedBubbleList.push_back(&victim);
    logs().Clear();

    bubble.InitWith(Controller(BubbleType::RegularBubble));

    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: m_effectedBubbleList is not null"});
    EXPECT_TRUE(bubble.m_effectedBubbleList.empty());
}

// A record that never went through InitWith has no controller. It reads as type None, and the
// operations answer false or null and log errors, three in all.
TEST_F(BubbleEntityTest, OperationsOnABubbleWithoutControllerAreRefused) {
    BubbleEntity unbound;
    BubbleEntity& shot = Bubble(BubbleType::RegularBubble, BubbleColor::Red);
    BubbleEntity& bound = Bubble(BubbleType::Grid1AnimalBubble);
    logs().Clear();

    EXPECT_EQ(unbound.m_bubbleType(), BubbleType::None);
    EXPECT_FALSE(BubbleEntityExtension::OnDragToBlackHole(unbound, shot));
    EXPECT_EQ(BubbleEntityExtension::GetRootTransform(unbound), nullptr);
    BubbleEntityExtension::DestroyBubble(unbound);
    EXPECT_EQ(logs().Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(logs().Contains("bubble has no controller"));

    logs().Clear();
    EXPECT_TRUE(BubbleEntityExtension::OnDragToBlackHole(bound, shot));
    // False is a normal answer here, not a refusal; the error count of zero below tells the two
    // apart.
    EXPECT_FALSE(BubbleEntityExtension::TriggerRemovedByOther(bound, BubbleType::BombBubble))
        << "no behaviour took it over";
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// A board cell made by hand: a record with a cell object holding its bubble.
class CellTest : public BubbleFixture {
public:
    // Links cell object, cell and bubble to each other by hand, including the attached flag. With
    // a null bubble the cell gets no cell object, which is what group body cells and empty cells
    // need.
    GridSpaceDef& Cell(HexPoint point, BubbleEntity* bubble) {
        GridSpaceDef& cell = m_cells.emplace_back();
        cell.Init();
        cell.SetHexPoint(point);
        if (bubble) {
            GridSpaceContainer* container =
                engine::GameObject::Create("Cell")->AddComponent<GridSpaceContainer>();
            container->m_bubbleEntity = bubble;
            container->m_gridSpace = &cell;
            cell.m_gridSpaceUI = container;
            bubble->m_gridSpace = &cell;
            bubble->m_isAttachedToGrid = true;
        }
        return cell;
    }

private:
    // Cell objects, bubbles and groups hold addresses of these cells. A deque keeps them valid
    // when more cells are added at the end; a vector could reallocate and leave them dangling.
    std::deque<GridSpaceDef> m_cells;
};

// Only the head has a cell object. The six body cells, one step away in directions 0 to 5, have
// none, so their answer must come through the head.
TEST_F(CellTest, EveryCellOfAPatternBubbleAnswersWithTheOneBubble) {
    BubbleEntity& animal = Bubble(BubbleType::Grid7AnimalBubble);
    GridSpaceDef& head = Cell({3, 4}, &animal);
    head.m_groupType = BubbleGroupType::Group_Pattern;
    head.m_groupPatternType = BubbleGroupPatternType::T7;
    std::vector<GridSpaceDef*> body;
    for (std::size_t i = 1; i < 7; ++i) {
        GridSpaceDef& cell = Cell(HexPoint{3, 4} + HexPoint::MainDirections[i - 1], nullptr);
        cell.m_groupType = BubbleGroupType::Group_Pattern;
        cell.m_groupPatternType = BubbleGroupPatternType::T7;
        head.AddGroupBody(&cell);
        body.push_back(&cell);
    }

    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(&head), &animal);
    for (const GridSpaceDef* cell : body)
        EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(cell), &animal) << cell->m_hexPoint();
}

// Each chain cell has its own bubble, so lookup must not redirect to the head as it does for a
// pattern. Kind and colour are equal, so only the pointers can reveal a wrong redirect.
TEST_F(CellTest, ChainAndSingleCellsAnswerWithTheirOwnBubble) {
    BubbleEntity& head = Bubble(BubbleType::WindMillBubble, BubbleColor::Red);
    BubbleEntity& member = Bubble(BubbleType::WindMillBubble, BubbleColor::Red);
    GridSpaceDef& headCell = Cell({0, 6}, &head);
    GridSpaceDef& memberCell = Cell({1, 6}, &member);
    headCell.m_groupType = memberCell.m_groupType = BubbleGroupType::Group_Chain;
    headCell.AddGroupBody(&memberCell);
    GridSpaceDef& empty = Cell({5, 5}, nullptr);

    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(&memberCell), &member);
    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(&headCell), &head);
    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(&empty), nullptr) << "a cell without a cell object";
    EXPECT_EQ(BubbleGridSpaceExtension::GetBubbleEntity(nullptr), nullptr);
}

TEST_F(CellTest, AnAttachedBubbleIsVisibleOnlyWithAGraphicInAShownCell) {
    BubbleEntity& bubble = Bubble(BubbleType::RegularBubble, BubbleColor::Green);
    GridSpaceDef& cell = Cell({2, 3}, &bubble);
    EXPECT_EQ(bubble.m_gridSpaceUI(), cell.m_gridSpaceUI.get());
    EXPECT_FALSE(bubble.IsAttachedAndVisible()) << "its row is not shown: no graphic";

    cell.m_gridSpaceUI->SetVisible(true, false);
    EXPECT_FALSE(bubble.IsAttachedAndVisible()) << "the cell is shown but the bubble has no graphic";

    // The test does not reset the cell's m_gridSpaceUI afterwards, so the reference itself has to
    // read as null once its object is gone.
    engine::Object::DestroyImmediate(cell.m_gridSpaceUI->gameObject());
    EXPECT_EQ(bubble.m_gridSpaceUI(), nullptr) << "a destroyed cell object reads none";
    EXPECT_FALSE(bubble.IsAttachedAndVisible());
}

}  // namespace
}  // namespace KelvoGame::Bubble
