/*
 * Runs whole levels through the board rig and checks what ends up on it. A load starts in
 * LoadLevel and continues over frames, so tests either step it by hand or use LoadFully to wait
 * for the end. The results are read from the level's bubble lists, the tracker's stock count and
 * the shared LevelData store, which have to agree after loading and removal. Other tests cover
 * cell geometry, the wheel pivot, how records become bubbles, controller lookup and pool sizes.
 * The last test loads the shipped levels one after another.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "LevelLoad.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/BubbleTracker.h"
#include "board/GridSpaceDef.h"
#include "board/LevelAssets.h"
#include "board/LevelData.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;

// Joins the captured error lines for failure messages. Looking for the prefix at position 0 skips
// lines that merely contain the word further on.
std::string ErrorLines(const engine::testing::LogCapture& logs) {
    std::string text;
    for (const std::string& line : logs.Lines())
        if (line.rfind("error", 0) == 0) text += line + "\n";
    return text;
}

class LevelLoadTest : public BoardTest {
public:
    // Starts the load; its first step runs inside the call.
    void StartLoad(const LevelItemFullDefinition& level) {
        // The level is copied into shared ownership, because loading goes on over later frames and
        // the caller may have passed a temporary.
        rig->settings->levelDefinition = std::make_shared<LevelItemFullDefinition>(level);
        rig->level->LoadLevel();
    }
    // Frames until the load ends; fails past `limit`.
    int LoadFully(const LevelItemFullDefinition& level, int limit = 10) {
        StartLoad(level);
        int frames = 0;
        // The limit ends the wait if a load never finishes, and the check below then fails. At 400
        // records a frame, 10 frames are enough for 3999 records; 4000 would need an eleventh,
        // since a full last batch waits one more frame.
        while (!rig->level->m_isLevelLoaded() && frames < limit) {
            StepFrames(1);
            ++frames;
        }
        EXPECT_TRUE(rig->level->m_isLevelLoaded());
        return frames;
    }
    // Counts the level's own lists. The tracker keeps a separate count, so tests that compare both
    // can notice when one was updated without the other.
    int OnBoard() const { return rig->level->m_bubbleLists().Count(); }
};

TEST_F(LevelLoadTest, AnElevenUnitAreaGivesUnitCells) {
    // Eleven cells across 11 units are 1 unit wide, which gives the radius of 0.5. The first
    // centre is half a cell in from the left edge, -5.5 + 0.5 = -5, and column 10 lies ten units
    // further, at 5.
    engine::Rect area{-5.5f, -10.0f, 11.0f, 20.0f};
    rig->level->UpdatePlayArea(area);
    EXPECT_FLOAT_EQ(rig->level->m_cellRadius(), 0.5f);
    EXPECT_FLOAT_EQ(rig->level->m_cellRowHeight(), 0.8625f);
    EXPECT_FLOAT_EQ(rig->level->CubicToBubblesObjectPosition({0, 0}).x, -5.0f) << "translateX";
    EXPECT_FLOAT_EQ(rig->level->CubicToBubblesObjectPosition({10, 0}).x, 5.0f);
    EXPECT_FLOAT_EQ(rig->level->m_curBubbleScale(), 1.0f / 0.78f);
    EXPECT_FLOAT_EQ(rig->level->m_playArea().xMin(), -5.5f);
}

struct SteppedCase {
    int records;
    // The last entry is also the frame on which the load must report that it is finished.
    std::vector<int> placedAfterFrame;  // after each frame following the first step
};

class LoadSteps : public LevelLoadTest, public testing::WithParamInterface<SteppedCase> {};

TEST_P(LoadSteps, PlacesAtMostFourHundredRecordsAFrame) {
    const SteppedCase& c = GetParam();
    StartLoad(FilledLevel(c.records));
    EXPECT_FALSE(rig->level->m_isLevelLoaded());
    EXPECT_EQ(OnBoard(), 0) << "the first step only waits";
    for (std::size_t frame = 0; frame < c.placedAfterFrame.size(); ++frame) {
        StepFrames(1);
        EXPECT_EQ(OnBoard(), c.placedAfterFrame[frame]) << c.records << " frame " << frame;
        // Loaded must turn true on exactly the last listed frame. With 1000 records that is the
        // third, after 400, 800 and 1000; with 800 it is also the third, although everything was
        // already placed after the second.
        EXPECT_EQ(rig->level->m_isLevelLoaded(), frame + 1 == c.placedAfterFrame.size())
            << c.records << " frame " << frame;
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ErrorLines(logs());
}

INSTANTIATE_TEST_SUITE_P(Records, LoadSteps,
                         testing::Values(SteppedCase{1000, {400, 800, 1000}},
                                         // a multiple of 400 waits one more frame after its last record
                                         SteppedCase{800, {400, 800, 800}}, SteppedCase{1, {1}}));

TEST_F(LevelLoadTest, AnEmptyStoreHasNoHeights) {
    constexpr float kNoRow = -2147483648.0f;
    EXPECT_EQ(rig->level->TopHeightWorld(), kNoRow);
    EXPECT_EQ(rig->level->BottomBubbleHeightWorld(), kNoRow);
    EXPECT_EQ(rig->level->BottomBubbleHeightLocal(), kNoRow);
    // The height of an empty store is a plain 0 and not the marker value the other three calls
    // return.
    EXPECT_EQ(rig->level->GetLevelHeight(), 0.0f);

    LoadFully(FilledLevel(21));  // rows 0 and 1 full, roof on row 1
    EXPECT_FLOAT_EQ(rig->level->TopHeightWorld(), CellWorld({0, 1}).y);
    EXPECT_FLOAT_EQ(rig->level->BottomBubbleHeightWorld(), CellWorld({0, 0}).y);
    // Height is measured between the centres of the top and bottom rows, so two rows are one row
    // height apart.
    EXPECT_FLOAT_EQ(rig->level->GetLevelHeight(), rig->level->m_cellRowHeight());
}

TEST_F(LevelLoadTest, RemovalsAfterTheResultRaiseNoEvent) {
    int removed = 0;
    rig->level->m_onRemoveBubbleEvent.Subscribe(
        engine::Event<BubbleEntity*>::Handler::FromCallable([&](BubbleEntity*) { ++removed; }));
    BubbleEntity* first = Spawn({0, 0});
    BubbleEntity* second = Spawn({1, 0});
    rig->manager->DetachBubbleFromBoard(*first);
    EXPECT_EQ(removed, 1);

    rig->state->ChangeResultType(GameResultType::Win);
    // Earlier steps may have left the level dirty. Clearing it here makes the last check speak for
    // the second removal alone.
    rig->level->m_gameContext().SetLevelIsDirty(false);
    rig->manager->DetachBubbleFromBoard(*second);
    EXPECT_EQ(removed, 1);
    // After the result the bubble still leaves both the level's lists and the tracker; just the
    // event and the dirty mark are held back.
    EXPECT_EQ(OnBoard(), 0);
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 0);
    EXPECT_FALSE(rig->level->m_gameContext().m_levelIsDirty());
}

TEST_F(LevelLoadTest, AddingABubbleTwiceLogsOnceAndRaisesOnce) {
    int added = 0;
    rig->level->m_onAddBubbleEvent.Subscribe(
        engine::Event<BubbleEntity*>::Handler::FromCallable([&](BubbleEntity*) { ++added; }));
    BubbleEntity* bubble = Spawn({0, 0});
    // Spawn has already added the bubble and raised the event once, so this second add has to be
    // refused with an error and leave the lists alone.
    rig->level->OnLevelAddBubble(*bubble);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(OnBoard(), 1);
    EXPECT_EQ(logs().Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "OnLevelAddBubble, error"));
}

TEST_F(LevelLoadTest, TheWheelPivotCellSitsOnTheRotationOrigin) {
    const HexPoint pivot{3, 4};
    rig->level->SetWheelPivot(pivot);
    EXPECT_EQ(rig->level->m_wheelPivot, pivot);
    // Expressed in the rotation object's local space, a point on the centre of rotation is the
    // origin, so the pivot cell has to come out at zero. The small tolerance allows for float
    // rounding in the transforms.
    const engine::Vector3 atRotation =
        rig->env->m_rotationObjectTr()->InverseTransformPoint(rig->level->CubicToWorldPosition(pivot));
    EXPECT_NEAR(atRotation.x, 0.0f, 1e-5f);
    EXPECT_NEAR(atRotation.y, 0.0f, 1e-5f);
    // A cell off the centre would swing away when the board turns by 90 degrees; the pivot has to
    // stay where it is.
    rig->level->SetLevelRotation(90.0f);
    const engine::Vector3 turned =
        rig->env->m_rotationObjectTr()->InverseTransformPoint(rig->level->CubicToWorldPosition(pivot));
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f) << "the board turns about the pivot";
}

TEST_F(LevelLoadTest, WindmillsBecomeChainsWithTheirRingInOrder) {
    LevelItemFullDefinition level = FilledLevel(0);
    level.roofPositionY = 4;
    level.bubbleList.push_back(
        {BubbleColor::Red, BubbleType::RegularBubble, BubbleAttrFlagType::None, {5, 4}});
    // Six cells around the head at {5, 2}, in offset coordinates. Their order counts, because the
    // head's chain is compared with it entry by entry.
    const std::vector<Vector2Int> ring{{6, 2}, {5, 1}, {4, 1}, {4, 2}, {4, 3}, {5, 3}};
    level.windMillDefinitionList.push_back({{{5, 2}}, ring});
    LoadFully(level);
    EXPECT_EQ(OnBoard(), BubblesOf(level));
    // The level file uses offset coordinates while the store is keyed by hex points, so each
    // position is converted before it is looked up or compared.
    const GridSpaceDef* cell = LevelData::Instance().GetItem(GameUtil::OffsetPointToHexPoint({5, 2}));
    ASSERT_NE(cell, nullptr);
    BubbleEntity* head = BubbleGridSpaceExtension::GetBubbleEntity(cell);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->m_bubbleType(), BubbleType::WindMillBubble);
    std::vector<HexPoint> expected;
    for (Vector2Int offset : ring)
        expected.push_back(GameUtil::OffsetPointToHexPoint(offset));
    EXPECT_EQ(std::vector<HexPoint>(head->m_chainPoint.begin(), head->m_chainPoint.end()), expected);
    EXPECT_EQ(logs().ErrorCount(), 0) << ErrorLines(logs());
}

struct ColorCase {
    const char* name;
    BubbleDefinition record;
    BubbleType::Type spawned;
    bool mapped;  // a colour of this play's mapping, else the record's own
    // ParseBubbleColor takes the record by reference and may rewrite its colour, so the record is
    // checked as well as the result.
    BubbleColor::Color recordAfter;
};

TEST_F(LevelLoadTest, RecordsSpawnAsTheirKindRules) {
    const ColorCase cases[] = {
        {"ice loads regular, its colour cleared",
         {BubbleColor::Red, BubbleType::IceBubble, {}, {}},
         BubbleType::RegularBubble,
         true,
         BubbleColor::None},
        {"random maps its logical colour",
         {BubbleColor::Blue, BubbleType::RandomBubble, {}, {}},
         BubbleType::RegularBubble,
         true,
         BubbleColor::Blue},
        {"chameleon takes a mapped colour",
         {BubbleColor::Green, BubbleType::ChameleonBubble, {}, {}},
         BubbleType::ChameleonBubble,
         true,
         BubbleColor::Green},
        {"regular keeps its real colour",
         {BubbleColor::Yellow, BubbleType::RegularBubble, {}, {}},
         BubbleType::RegularBubble,
         false,
         BubbleColor::Yellow},
    };
    LevelItemFullDefinition level;
    level.randomColors = 3;
    // The colour mapping has to exist before a record is parsed, since the mapped cases take their
    // colour from it.
    rig->level->m_randomColorManager().SetupColorFromFromLevel(level);
    for (const ColorCase& c : cases) {
        // Parsing works on a copy because it can change the record, as with ice, whose red is
        // cleared, and the original colour is still needed below.
        BubbleDefinition record = c.record;
        const BubbleTypeColor result = rig->level->ParseBubbleColor(record);
        EXPECT_EQ(result.type, c.spawned) << c.name;
        EXPECT_EQ(record.color, c.recordAfter) << c.name;
        if (c.mapped) {
            const auto& order = rig->level->m_randomColorManager().m_mappedColorOrder();
            const int count = rig->level->m_randomColorManager().m_mappedColorCount();
            // Membership is checked and not one exact colour, since the mapping belongs to this
            // play. Just the first count entries of the order are searched; those after them are
            // not part of the mapping.
            EXPECT_NE(std::find(order.begin(), order.begin() + count, result.color), order.begin() + count)
                << c.name;
        } else {
            EXPECT_EQ(result.color, c.record.color) << c.name;
        }
    }
    BubbleDefinition tinted{BubbleColor::Red, BubbleType::RegularBubble, BubbleAttrFlagType::Tint, {0, 0}};
    // The record is red, yet the bubble carries None, so code that reads the bubble's colour sees
    // nothing while the tint is on.
    BubbleEntity* bubble = rig->level->ParseBubble(tinted);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->m_bubbleColor, BubbleColor::None) << "a tint hides the colour";
}

// A record that cannot take its cell is dropped with an error; the rest of the level still loads and
// the load still ends.
TEST_F(LevelLoadTest, ARecordThatCannotBePlacedIsSkipped) {
    LevelItemFullDefinition level = FilledLevel(3);
    level.bubbleList.push_back({BubbleColor::Blue, BubbleType::RegularBubble, {}, {1, 0}});  // taken
    level.bubbleList.push_back({BubbleColor::None, BubbleType::LavaBubble, {}, {5, 0}});     // no controller
    level.bubbleList.push_back({BubbleColor::Red, BubbleType::RegularBubble, {}, {6, 0}});
    LoadFully(level);
    // Three filled records and the red one at (6, 0) make 4. That last record follows the two
    // refused ones, so it also shows that loading went on after them.
    EXPECT_EQ(OnBoard(), 4);
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 4);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Cannot place bubble RegularBubble at (1, 0)"));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Cannot get bubble controller for bubbleType LavaBubble"));
    // The refused bubble had already been taken from its pool and goes back a little later, hence
    // the extra frames before the records are counted.
    StepFrames(2);
    EXPECT_EQ(RecordsOut(), 4) << "the refused record went back to its pool";
}

TEST_F(LevelLoadTest, AControllerOutsideTheTableIsRefused) {
    auto* stray =
        engine::GameObject::Create("Stray", rig->Controller(BubbleType::RegularBubble)->transform()->parent())
            ->AddComponent<BubbleController>();
    // End is 105, so this kind becomes 108. It has to be set before the second factory is created
    // below, because the error is logged while that factory is being set up.
    stray->_bubbleType = static_cast<BubbleType::Type>(BubbleType::End + 3);
    auto* second = engine::GameObject::Create("SecondFactory")->AddComponent<GameFactory>();
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "no controller slot for bubbleType"));
    EXPECT_EQ(second->GetBubbleControllerByBubbleType(stray->_bubbleType), nullptr);
    // The stray is left out by itself; the controllers with a valid kind are still found.
    EXPECT_EQ(second->GetBubbleControllerByBubbleType(BubbleType::RegularBubble),
              rig->Controller(BubbleType::RegularBubble));
    engine::Object::DestroyImmediate(second->gameObject());
}

TEST_F(LevelLoadTest, TheLevelsPoolsFollowItsStock) {
    // Pool sizes depend on what is on the board, so the level holds chosen amounts: three golden
    // stones, two light bubbles and one Grid1 animal. It is loaded in full before the pools are
    // created.
    LevelItemFullDefinition level = FilledLevel(3, BubbleType::GoldenStoneBubble);
    level.bubbleList.push_back({BubbleColor::None, BubbleType::LightBubble, {}, {4, 0}});
    level.bubbleList.push_back({BubbleColor::None, BubbleType::LightBubble, {}, {5, 0}});
    level.bubbleList.push_back({BubbleColor::None, BubbleType::Grid1AnimalBubble, {}, {6, 0}});
    level.m_targetType = TargetType::SaveAnimal;
    LoadFully(level);
    rig->factory->CreateDefaultPoolFromLevel();

    const auto pool = [](RecyclableObject* entityTemplate) {
        return entityTemplate ? entityTemplate->GetPool() : nullptr;
    };
    // Answers -1 when there is no template or no pool, so a missing pool is not mistaken for one
    // with no idle entries.
    const auto preload = [&](RecyclableObject* entityTemplate) {
        const engine::TemplatePool* p = pool(entityTemplate);
        return p ? p->idleCount() : -1;
    };
    EXPECT_EQ(preload(rig->factory->m_particleWoodBrustTemplate.get()), 3) << "one per golden stone";
    EXPECT_EQ(preload(rig->factory->m_particleThunderTemplate.get()), 2) << "one per light bubble";
    EXPECT_EQ(preload(rig->factory->m_particleWoodBreakTemplate.get()), 10);
    EXPECT_EQ(preload(rig->factory->m_attachedAnimalEntityTemplate.get()), 5) << "a SaveAnimal goal";
    EXPECT_EQ(preload(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineMouse)), 5);
    EXPECT_EQ(preload(PoolableTemplateDB::GetTemplateByName(TemplateName::AlphaPlane)), 2);
    EXPECT_EQ(pool(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineRabbit)), nullptr)
        << "no Grid3 animal on the board";
    EXPECT_EQ(pool(PoolableTemplateDB::GetTemplateByName(TemplateName::VisualEffect_Award)), nullptr);

    Play::SpineEntity* mouse = rig->factory->CreateEntity<Play::SpineEntity>(TemplateName::SpineMouse);
    ASSERT_NE(mouse, nullptr);
    // Creating an entity takes one from the preloaded five, which shows that it came from the
    // pool.
    EXPECT_EQ(preload(PoolableTemplateDB::GetTemplateByName(TemplateName::SpineMouse)), 4);
    // A template that cannot be found gives null and a logged error, so callers have to check the
    // result.
    EXPECT_EQ(rig->factory->CreateEntity(TemplateName::DragonFly), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Cannot get prefab for 10"));
}

// Every shipped level, loaded one after the other into the same board as a restart would: destroy
// every bubble, then load again.
TEST_F(LevelLoadTest, EveryShippedLevelLoadsWithoutAnError) {
    const std::optional<LevelHeaderAsset> header = LevelAssets::LoadHeader();
    ASSERT_TRUE(header);
    ASSERT_FALSE(header->m_levels.empty());
    // Levels are named by consecutive numbers starting at 1, so the header's count gives the last
    // name.
    for (int levelName = 1; levelName <= static_cast<int>(header->m_levels.size()); ++levelName) {
        const std::shared_ptr<LevelItemFullDefinition> level = LevelAssets::LoadLevel(levelName);
        ASSERT_TRUE(level) << levelName;
        // Errors from earlier levels are cleared so that a failure is reported against the level
        // that caused it.
        logs().Clear();
        LoadFully(*level);
        EXPECT_EQ(logs().ErrorCount(), 0) << "level " << levelName << "\n" << ErrorLines(logs());
        EXPECT_EQ(OnBoard(), BubblesOf(*level)) << "level " << levelName;
        EXPECT_EQ(rig->tracker->m_stockBubbleCount(), BubblesOf(*level)) << "level " << levelName;
        // The board is emptied before the next load, because leftover bubbles would hold their
        // cells and that level's records would be refused.
        rig->level->DestroyAllBubbles();
        StepFrames(2);  // destroyed records go back to their pool a frame later
        EXPECT_EQ(OnBoard(), 0) << "level " << levelName;
        // The store is shared and outlives a single load, so it has to be back to no rows before
        // the next level starts.
        EXPECT_EQ(LevelData::Instance().m_height(), 0) << "level " << levelName;
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
