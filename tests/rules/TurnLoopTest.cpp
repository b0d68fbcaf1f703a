#include <gtest/gtest.h>

#include "TurnTest.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "presentation/ColorMatchEffect.h"
#include "presentation/ColorMatchParticle.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

class TurnLoop : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column < 4; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        StepFrames(1);
        Settle();
    }
};

// An effect bubble that no handler claims: one error, then it is popped instead of staying on the
// board as a dud, and the next shot goes through as usual.
TEST_F(TurnLoop, UnclaimedEffectBubbleIsPoppedAndBlocksNothing) {
    BubbleEntity* wood = SpawnShown(Cell(0, -1), BubbleType::WoodBubble, Color::None);
    StepFrames(1);
    context().m_bubbleEffectQueue.push(wood);
    StepFrames(1);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: Cannot handle WoodBubble"});
    EXPECT_TRUE(wood->m_isPendingDestroy);
    EXPECT_EQ(context().m_curProcessingEffectBubble, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(0, -1), nullptr);
    EXPECT_EQ(score->m_score(), 0) << "a dud is not a colour match";

    BubbleEntity* shot = ShootInto(1, -1, At(1, 0), Color::Yellow);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(1, -1), shot);
    EXPECT_FALSE(shot->m_isAttachingPlayerBubble);
    EXPECT_EQ(logs().ErrorCount(), 1);
}

// The bubble the shot struck feels the hit: a cloud over it lifts. A covered neighbour it only
// touches keeps its cover.
TEST_F(TurnLoop, ShotUncoversTheBubbleItStruckOnly) {
    BubbleEntity* struck =
        SpawnShown(Cell(1, -1), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Cloud);
    BubbleEntity* touched =
        SpawnShown(Cell(2, -1), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Cloud);
    StepFrames(1);
    BubbleEntity* shot = ShootInto(2, -2, struck, Color::Yellow);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(struck->HasAttr(BubbleAttrFlagType::Cloud));
    EXPECT_TRUE(touched->HasAttr(BubbleAttrFlagType::Cloud));
    EXPECT_EQ(shot->m_hitResults.size(), 2u) << "both blues touch it";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// Effects already queued go first, one a frame; the shot waits for them, and two shots go in two frames,
// in the order they attached.
TEST_F(TurnLoop, ShotsWaitForQueuedEffectsAndGoOneAFrameInAttachOrder) {
    BubbleEntity* first = ShootInto(0, -1, At(0, 0), Color::Yellow);
    BubbleEntity* second = ShootInto(3, -1, At(3, 0), Color::Red);
    BubbleEntity* woodA = SpawnShown(Cell(1, -1), BubbleType::WoodBubble, Color::None);
    BubbleEntity* woodB = SpawnShown(Cell(2, -1), BubbleType::WoodBubble, Color::None);
    context().m_bubbleEffectQueue.push(woodA);
    context().m_bubbleEffectQueue.push(woodB);
    std::vector<BubbleEntity*> order;
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        if (woodA->m_isPendingDestroy && std::ranges::count(order, woodA) == 0) order.push_back(woodA);
        if (woodB->m_isPendingDestroy && std::ranges::count(order, woodB) == 0) order.push_back(woodB);
        if (!first->m_isAttachingPlayerBubble && std::ranges::count(order, first) == 0)
            order.push_back(first);
        if (!second->m_isAttachingPlayerBubble && std::ranges::count(order, second) == 0)
            order.push_back(second);
        EXPECT_EQ(order.size(), static_cast<std::size_t>(frame + 1)) << "frame " << frame;
    }
    EXPECT_EQ(order, (std::vector<BubbleEntity*>{woodA, woodB, first, second}));
}

// The hang search waits while the pops hold it back, then drops the island in one go; the roof row
// holds whatever touches it.
TEST_F(TurnLoop, HangSearchWaitsForItsHoldAndKeepsWhatTheRoofHolds) {
    SpawnShown(Cell(1, -1));
    SpawnShown(Cell(2, -1));
    BubbleEntity* held = SpawnShown(Cell(0, -1), BubbleType::RegularBubble, Color::Yellow);
    BubbleEntity* island = SpawnShown(Cell(2, -2), BubbleType::RegularBubble, Color::Yellow);
    StepFrames(1);
    Settle();
    ShootInto(3, -1, At(3, 0));
    StepFrames(2);  // matched, then the pops start their wait and hold the search
    EXPECT_GT(context().m_blockHangDelayTime, 0.0f);
    int poppedAt = -1;
    int droppedAt = -1;
    for (int frame = 0; frame < 60 && droppedAt < 0; ++frame) {
        StepFrames(1);
        if (poppedAt < 0 && !At(1, -1)) poppedAt = frame;
        if (island->m_isDropping) droppedAt = frame;
    }
    EXPECT_GE(poppedAt, 5) << "0.1 s of pops first";
    EXPECT_GT(droppedAt, poppedAt) << "nothing falls while its holder is still on the board";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(held->m_isDropping) << "it touches the roof row";
    EXPECT_EQ(At(0, -1), held);
}

// The scroll starts once its hold has run out; in the wheel mode its bit is never taken.
TEST_F(TurnLoop, ScrollStartsAfterItsHoldExceptInTheWheelMode) {
    for (GameModeType mode : {GameModeType::CLASSIC, GameModeType::WHEEL}) {
        scroll->m_gameModeType = mode;
        context().m_dirtyFlag = GameContext::Scroll;
        context().BlockScroll(0.1f);
        StepFrames(3);
        EXPECT_EQ(context().m_dirtyFlag & GameContext::Scroll, GameContext::Scroll);
        StepFrames(5);
        const bool wheel = mode == GameModeType::WHEEL;
        EXPECT_EQ(context().m_dirtyFlag & GameContext::Scroll, wheel ? GameContext::Scroll : 0);
        EXPECT_EQ(context().m_blockScrollDelayTime, wheel ? 0.1f : 0.0f);
    }
}

struct ScoreLog {
    std::vector<int> totals;
    void OnScoreChanged(int total) { totals.push_back(total); }
};

TEST_F(TurnLoop, ScoreRestartsAtZeroWithoutAChangeEvent) {
    ScoreLog changes;
    score->m_onScoreChangedEvent.Subscribe(&changes, &ScoreLog::OnScoreChanged);
    score->AddScore(250);
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{true});
    EXPECT_EQ(score->m_score(), 0);
    score->AddScore(0);
    score->AddScore(100);
    EXPECT_EQ(changes.totals, (std::vector<int>{250, 0, 100}));
    score->m_onScoreChangedEvent.Unsubscribe(&changes, &ScoreLog::OnScoreChanged);
}

// Only a colour match scores a pop; only a coloured bubble makes a colour pop, in front of the board.
TEST_F(TurnLoop, PopScoresOnlyColourMatchedBubblesAndPopsOnlyColouredOnes) {
    world().templates().Register(
        "Pop", [](engine::GameObject& root) { root.AddComponent<Play::ColorMatchParticle>(); });
    engine::GameObject* popTemplate = engine::Object::Instantiate("Pop");
    popTemplate->SetActive(false);
    auto* colors = engine::GameObject::Create("ColorMatchEffect")->AddComponent<Play::ColorMatchEffect>();
    colors->m_particleBubbleMatchTemplate = popTemplate->GetComponent<Play::ColorMatchParticle>();
    colors->m_colorList.resize(BubbleColor::Pink);
    rig->factory->m_colorMatchEffect = colors;
    BubbleEntity* matched = SpawnShown(Cell(0, -1));
    BubbleEntity* other = SpawnShown(Cell(1, -1), BubbleType::WoodBubble, Color::None);
    matched->m_matchType = BubbleMatchType::Color;
    rig->animations->ShowMatchAnimation(*matched, 0.0f);
    rig->animations->ShowMatchAnimation(*other, 0.0f);
    EXPECT_EQ(score->m_score(), 100);
    EXPECT_EQ(At(0, -1), nullptr) << "a pop without delay detaches at once";
    ASSERT_EQ(rig->env->m_particleRootTr()->childCount(), 1);
    EXPECT_EQ(rig->env->m_particleRootTr()->GetChild(0)->position().z, -1.0f);
    StepFrames(2);
    EXPECT_TRUE(matched->m_isDestroyed);
    EXPECT_TRUE(other->m_isDestroyed);
}

}  // namespace
}  // namespace KelvoGame::Bubble
