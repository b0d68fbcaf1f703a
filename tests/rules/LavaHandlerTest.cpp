#include <gtest/gtest.h>

#include <map>

#include "TurnTest.h"
#include "engine/runtime/XorShift.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

bool Touch(HexPoint a, HexPoint b) {
    const HexPoint d = a - b;
    for (HexPoint step :
         {HexPoint{1, 0}, HexPoint{0, 1}, HexPoint{-1, 1}, HexPoint{-1, 0}, HexPoint{0, -1}, HexPoint{1, -1}})
        if (d == step) return true;
    return false;
}

struct LavaLog {
    std::map<const BubbleEntity*, HexPoint>* cells;
    std::vector<HexPoint> burnt;
    void On(BubbleEntity*, const List<BubbleEntity*>& list) {
        burnt.clear();
        for (const BubbleEntity* bubble : list)
            burnt.push_back(cells->at(bubble));
    }
};

// Under the roof row 0, row -1 mixes reds with what lava may not burn: a ghost, a bomb, a light and a
// windmill. The lava shot lands in (4, -2) against the red above it.
class Lava : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column <= 10; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        for (int column : {1, 3, 4, 5, 7, 8})
            SpawnShown(Cell(column, -1), BubbleType::RegularBubble, Color::Red);
        SpawnShown(Cell(2, -1), BubbleType::GhostBubble, Color::None);
        SpawnShown(Cell(6, -1), BubbleType::LightBubble, Color::None);
        SpawnShown(Cell(9, -1), BubbleType::WindMillBubble, Color::Red);
        SpawnKind(BubbleType::BombBubble, 0, -1, Color::None);
        SpawnShown(Cell(5, -2), BubbleType::RegularBubble, Color::Yellow);
        StepFrames(1);
        ASSERT_TRUE(Settle());
        for (auto* node = rig->level->m_bubbleLists().First(); node; node = node->Next())
            cells[node->Value()] = node->Value()->m_gridSpace->m_hexPoint();
        log.cells = &cells;
        context().m_onTriggerLavaBubbleEvent.Subscribe(&log, &LavaLog::On);
    }
    void TearDown() override { context().m_onTriggerLavaBubbleEvent.Unsubscribe(&log, &LavaLog::On); }

    // A lava shot that came to rest in the cell against `struck`, as the board hands it to the turn.
    BubbleEntity* LavaShot(int column, int row, BubbleEntity* struck) {
        BubbleEntity& shot = Shot();
        shot.m_bubbleGraphic->m_movement->m_hitBubble = struck;
        rig->mode->OnShootBubbleFinish(shot);
        BubbleEntity* lava = SpawnKind(BubbleType::LavaBubble, column, row, Color::None);
        BubbleEntityExtension::OnAttachPlayerBubbleStart(*lava, shot);
        context().m_playerBubbleQueue.push(lava);
        return lava;
    }

    std::map<const BubbleEntity*, HexPoint> cells;
    LavaLog log;
};

// Whatever the draw: the run starts at the struck bubble, holds three bubbles lava may burn, each touching
// the run before it, and all of it goes in the frame of the shot with no hold on the turn.
TEST_F(Lava, BurnsAConnectedRunOfThreeFromTheStruckBubbleAtOnce) {
    const HexPoint lavaCell = Cell(4, -2);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The board is rebuilt cell by cell for each seed: what the last shot burnt is back.
        BubbleEntity* struck = At(4, -1);
        ASSERT_NE(struck, nullptr);
        engine::XorShift::Shared().SetSeed(seed);
        BubbleEntity* lava = LavaShot(4, -2, struck);
        StepFrames(1);
        ASSERT_EQ(log.burnt.size(), 3u);
        EXPECT_EQ(log.burnt[0], cells.at(struck));
        for (std::size_t i = 0; i < log.burnt.size(); ++i) {
            const HexPoint cell = log.burnt[i];
            EXPECT_EQ(LevelData::Instance().GetItem(cell), nullptr) << "burnt at once";
            const BubbleEntity* former = nullptr;
            for (const auto& [bubble, at] : cells)
                if (at == cell) former = bubble;
            ASSERT_NE(former, nullptr);
            bool joined = Touch(cell, lavaCell);
            for (std::size_t j = 0; j < i; ++j)
                joined = joined || Touch(cell, log.burnt[j]);
            EXPECT_TRUE(joined) << "burnt " << i << " touches the run";
        }
        EXPECT_TRUE(lava->m_isDestroyed);
        EXPECT_EQ(context().m_blockHangDelayTime, 0.0f);
        EXPECT_EQ(score->m_score(), 0);
        ASSERT_TRUE(Settle());
        for (HexPoint cell : log.burnt) {
            const Vector2Int offset = GameUtil::HexPointToOffsetPoint(cell);
            SpawnShown(cell, BubbleType::RegularBubble, offset.y == -2 ? Color::Yellow : Color::Red);
        }
        for (auto* node = rig->level->m_bubbleLists().First(); node; node = node->Next())
            cells[node->Value()] = node->Value()->m_gridSpace->m_hexPoint();
        StepFrames(1);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(Lava, SameSeedBurnsTheSameRun) {
    std::vector<std::vector<HexPoint>> runs;
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::XorShift::Shared().SetSeed(7);
        LavaShot(4, -2, At(4, -1));
        StepFrames(1);
        runs.push_back(log.burnt);
        ASSERT_TRUE(Settle());
        for (HexPoint cell : log.burnt) {
            const Vector2Int offset = GameUtil::HexPointToOffsetPoint(cell);
            SpawnShown(cell, BubbleType::RegularBubble, offset.y == -2 ? Color::Yellow : Color::Red);
        }
        for (auto* node = rig->level->m_bubbleLists().First(); node; node = node->Next())
            cells[node->Value()] = node->Value()->m_gridSpace->m_hexPoint();
        StepFrames(1);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The shot waited for queued effects, and the bubble it struck went meanwhile and its record came back
// as a bubble far off: the burn starts from the lava, never over there.
TEST_F(Lava, StruckBubbleThatNoLongerTouchesTheLavaIsNotWhereTheBurnStarts) {
    BubbleEntity* far = At(8, -1);
    LavaShot(4, -2, far);
    StepFrames(1);
    ASSERT_FALSE(log.burnt.empty());
    for (HexPoint cell : log.burnt)
        EXPECT_NE(cell, cells.at(far));
    EXPECT_TRUE(Touch(log.burnt[0], Cell(4, -2)));
}

// Lava burns only as the player's own shot; one that comes off the effect queue is nobody's and is
// popped as a dud.
TEST_F(Lava, QueuedLavaIsNotALavaShot) {
    BubbleEntity* lava = SpawnKind(BubbleType::LavaBubble, 4, -2, Color::None);
    StepFrames(1);
    context().m_bubbleEffectQueue.push(lava);
    StepFrames(1);
    EXPECT_TRUE(log.burnt.empty());
    EXPECT_EQ(logs().ErrorCount(), 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Cannot handle LavaBubble"));
}

}  // namespace
}  // namespace KelvoGame::Bubble
