#include <gtest/gtest.h>

#include <algorithm>

#include "TurnTest.h"
#include "presentation/DartEntity.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

struct RemoveLog {
    int raised = 0;
    bool withList = false;
    std::size_t targets = 0;
    void On(BubbleEntity*, List<BubbleEntity*>* list) {
        ++raised;
        withList = list != nullptr;
        targets = list ? list->size() : 0;
    }
};

// Under the roof row 0: reds and yellows in row -1, the colour remover at its end. Row 20 lies above the
// shown band: its bubbles are on the board but out of view.
class ColorRemove : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column <= 10; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        for (int column : {1, 3, 5})
            reds.push_back(SpawnShown(Cell(column, -1), BubbleType::RegularBubble, Color::Red));
        for (int column : {2, 4})
            SpawnShown(Cell(column, -1), BubbleType::RegularBubble, Color::Yellow);
        hiddenRed = Spawn(Cell(3, 20), BubbleType::RegularBubble, Color::Red);
        Spawn(Cell(4, 20), BubbleType::RegularBubble, Color::Purple);
        remover = SpawnShown(Cell(7, -1), BubbleType::ColorRemoverBubble, Color::None);
        StepFrames(1);
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(hiddenRed->IsAttachedAndVisible());
        context().m_onColorRemoveEvent.Subscribe(&log, &RemoveLog::On);
    }
    void TearDown() override { context().m_onColorRemoveEvent.Unsubscribe(&log, &RemoveLog::On); }

    void SetOff(Color color) {
        remover->m_starTargetBubbleColor = color;
        remover->m_isPendingDestroy = true;
        context().m_bubbleEffectQueue.push(remover);
    }

    std::vector<BubbleEntity*> reds;
    BubbleEntity* hiddenRed = nullptr;
    BubbleEntity* remover = nullptr;
    RemoveLog log;
};

// A quarter second after the remover goes off its darts leave; each flies to one shown red and pops it
// when it gets there, then goes back to its pool. The red out of view and the other colours stay.
TEST_F(ColorRemove, DartsFlyToEachShownBubbleOfItsColourAndPopItOnArrival) {
    const int before = OnBoard();
    SetOff(Color::Red);
    StepFrames(1);
    EXPECT_EQ(log.raised, 1);
    EXPECT_TRUE(log.withList);
    EXPECT_EQ(log.targets, 3u);
    const std::vector<Play::DartEntity*> darts = engine::Object::FindObjectsOfType<Play::DartEntity>();
    ASSERT_EQ(darts.size(), 3u);
    StepFrames(14);
    for (const Play::DartEntity* dart : darts)
        EXPECT_FALSE(dart->m_isAnimating()) << "the darts are still aimed";
    EXPECT_FALSE(remover->m_isDestroyed);
    StepFrames(1);
    EXPECT_TRUE(remover->m_isDestroyed);
    // Where each dart was last seen flying, and where each red was when it went.
    std::vector<engine::Vector2> lastSeen(darts.size());
    std::vector<engine::Vector2> cells;
    for (const BubbleEntity* red : reds)
        cells.push_back(CellWorld(red->m_gridSpace->m_hexPoint()));
    std::vector<engine::Vector2> poppedAt;
    std::vector<bool> popped(reds.size(), false);
    ASSERT_TRUE(StepUntil(
        [&] {
            for (std::size_t i = 0; i < reds.size(); ++i) {
                if (popped[i] || reds[i]->m_isAlive()) continue;
                popped[i] = true;
                poppedAt.push_back(cells[i]);
            }
            for (std::size_t i = 0; i < darts.size(); ++i)
                if (darts[i]->IsSpawned()) lastSeen[i] = darts[i]->transform()->position();
            return std::ranges::none_of(darts, [](const Play::DartEntity* d) { return d->IsSpawned(); });
        },
        600));
    ASSERT_EQ(poppedAt.size(), 3u);
    for (engine::Vector2 at : poppedAt) {
        const bool reached = std::ranges::any_of(lastSeen, [at](engine::Vector2 seen) {
            return engine::Vector2::Distance(seen, at) <=
                   Play::DartEntity::kArriveDistance + Play::DartEntity::kStep;
        });
        EXPECT_TRUE(reached) << "a red pops only when its dart is there";
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OnBoard(), before - 4);
    for (int column : {1, 3, 5, 7})
        EXPECT_EQ(At(column, -1), nullptr) << column;
    EXPECT_EQ(At(3, 20), hiddenRed);
    EXPECT_EQ(score->m_score(), 0) << "a dart scores nothing";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

struct NoTargetCase {
    const char* name;
    Color color;
    bool withList;
};

class ColorRemoveNothing : public ColorRemove, public testing::WithParamInterface<NoTargetCase> {};

// A colour only out of view, or not on the board at all: the remover goes alone.
TEST_P(ColorRemoveNothing, RemovesOnlyItself) {
    const int before = OnBoard();
    SetOff(GetParam().color);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(log.raised, 1);
    EXPECT_EQ(log.withList, GetParam().withList) << GetParam().name;
    EXPECT_EQ(log.targets, 0u);
    EXPECT_TRUE(remover->m_isDestroyed);
    EXPECT_EQ(OnBoard(), before - 1) << GetParam().name;
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorRemoveNothing,
                         testing::Values(NoTargetCase{"only out of view", Color::Purple, true},
                                         NoTargetCase{"not on the board", Color::Green, false}),
                         [](const auto& param) { return std::to_string(param.index); });

// A red popped by something else while the darts are aimed is left to that pop: the dart aimed at it
// does not pull it off the board early, and it goes once.
TEST_F(ColorRemove, TargetTakenMeanwhileIsLeftAlone) {
    SetOff(Color::Red);
    StepFrames(5);
    rig->animations->ShowMatchAnimation(*reds[0], 0.5f);  // gone, by its own pop, before its dart is there
    ASSERT_TRUE(StepUntil([] { return engine::Object::FindObjectsOfType<Play::DartEntity>().empty(); }, 600));
    for (const BubbleEntity* red : reds)
        EXPECT_FALSE(red->m_isAlive());
    ASSERT_TRUE(Settle());
    StepFrames(2);  // records go back to their pool a frame after they are destroyed
    EXPECT_EQ(At(1, -1), nullptr);
    EXPECT_EQ(RecordsOut(), OnBoard());
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
