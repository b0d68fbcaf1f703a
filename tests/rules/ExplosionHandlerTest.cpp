#include <gtest/gtest.h>

#include <utility>

#include "TurnTest.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;
using Cells = std::vector<std::pair<int, int>>;

// Row 0 is the roof, open straight above the bomb, where a ray would graze both upper neighbours. The bomb
// sits in (5, -2) with its six neighbours around it; two bubbles lie a ring further out: (6, -1) up and to
// the right at the bomb's reach of two rows, (7, -2) beside it beyond that.
class Blast : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column <= 10; ++column)
            if (column != 5) SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        for (auto [column, row] : kNeighbours)
            SpawnShown(Cell(column, row), BubbleType::RegularBubble, Color::Yellow);
        SpawnShown(Cell(6, -1), BubbleType::RegularBubble, Color::Green);
        SpawnShown(Cell(7, -2), BubbleType::RegularBubble, Color::Green);
        StepFrames(1);
        ASSERT_TRUE(Settle());
    }

    // A bomb of the kind in the bomb's cell, going off as a queued effect.
    BubbleEntity* SetOff(BubbleType::Type kind, int column = 5, int row = -2) {
        BubbleEntity* bomb = SpawnKind(kind, column, row, Color::None);
        bomb->m_isPendingDestroy = true;
        context().m_bubbleEffectQueue.push(bomb);
        return bomb;
    }

    static inline const Cells kNeighbours = {{4, -1}, {5, -1}, {4, -2}, {6, -2}, {4, -3}, {5, -3}};
};

struct ReachCase {
    const char* name;
    BubbleType::Type bomb;
    Cells taken;
    Cells spared;
};

class BlastReach : public Blast, public testing::WithParamInterface<ReachCase> {};

// Ten rays, each taking the nearest bubble (small bomb, one row height) or two (bomb, two row heights).
// Every neighbour lies on two rays and goes once.
TEST_P(BlastReach, TakesTheNearestBubblesOnItsRaysOnce) {
    const ReachCase& c = GetParam();
    std::vector<std::pair<BubbleEntity*, List<BubbleEntity*>>> raised;
    struct Recorder {
        std::vector<std::pair<BubbleEntity*, List<BubbleEntity*>>>* raised;
        void On(BubbleEntity* bomb, const List<BubbleEntity*>& list) { raised->emplace_back(bomb, list); }
    } recorder{&raised};
    context().m_onExplosionBubblesEvent.Subscribe(&recorder, &Recorder::On);
    BubbleEntity* bomb = SetOff(c.bomb);
    StepFrames(1);
    context().m_onExplosionBubblesEvent.Unsubscribe(&recorder, &Recorder::On);
    ASSERT_EQ(raised.size(), 1u) << c.name;
    EXPECT_EQ(raised[0].first, bomb);
    const List<BubbleEntity*>& list = raised[0].second;
    EXPECT_EQ(list.size(), c.taken.size()) << c.name;
    for (auto [column, row] : c.taken) {
        BubbleEntity* bubble = At(column, row);
        EXPECT_EQ(std::ranges::count(list, bubble), 1) << c.name << " takes " << column << "," << row;
        EXPECT_TRUE(bubble->m_isPendingDestroy);
    }
    ASSERT_TRUE(Settle());
    for (auto [column, row] : c.taken)
        EXPECT_EQ(At(column, row), nullptr) << c.name << " " << column << "," << row;
    for (auto [column, row] : c.spared)
        EXPECT_NE(At(column, row), nullptr) << c.name << " spares " << column << "," << row;
    EXPECT_EQ(At(5, -2), nullptr) << "the bomb goes with its blast";
    EXPECT_EQ(score->m_score(), 0) << "a blast scores nothing";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlastReach,
    testing::Values(ReachCase{"small bomb",
                              BubbleType::SmallBombBubble,
                              {{4, -1}, {5, -1}, {4, -2}, {6, -2}, {4, -3}, {5, -3}},
                              {{6, -1}, {7, -2}, {4, 0}, {6, 0}}},
                    ReachCase{"bomb",
                              BubbleType::BombBubble,
                              {{4, -1}, {5, -1}, {4, -2}, {6, -2}, {4, -3}, {5, -3}, {6, -1}, {4, 0}, {6, 0}},
                              {{3, 0}, {7, 0}}}),
    [](const auto& param) { return param.param.bomb == BubbleType::BombBubble ? "Bomb" : "SmallBomb"; });

// The bomb goes a frame after the blast; what it reached pops 0.1 s later, and the hang search holds
// 0.5 s from then, so what the blast cut loose falls only once the pops have shown.
TEST_F(Blast, PopsAfterATenthAndHoldsTheFallForHalfASecond) {
    BubbleEntity* bomb = SetOff(BubbleType::BombBubble);
    BubbleEntity* cutLoose = At(7, -2);
    StepFrames(1);  // the blast
    EXPECT_FALSE(bomb->m_isDestroyed);
    StepFrames(1);  // the explosion
    EXPECT_TRUE(bomb->m_isDestroyed);
    EXPECT_FLOAT_EQ(context().m_blockHangDelayTime, 0.5f);
    BubbleEntity* neighbour = At(4, -2);
    StepFrames(5);
    EXPECT_TRUE(neighbour->m_isAttachedToGrid) << "0.1 s has not passed";
    StepFrames(1);
    EXPECT_FALSE(neighbour->m_isAttachedToGrid);
    StepFrames(22);  // 29 frames after the explosion
    EXPECT_FALSE(cutLoose->m_isDropping);
    StepFrames(3);
    EXPECT_TRUE(cutLoose->m_isDropping);
}

struct KindCase {
    const char* name;
    BubbleType::Type kind;
    BubbleAttrFlagType attr;
    bool taken;
};

class BlastKinds : public Blast, public testing::WithParamInterface<KindCase> {};

TEST_P(BlastKinds, SparesWhatStandsABlastAndMeltsIce) {
    const KindCase& c = GetParam();
    BubbleEntity* old = At(6, -2);
    BubbleEntityExtension::DestroyBubble(*old);
    BubbleEntity* bubble = c.kind == BubbleType::BombBubble
                               ? SpawnKind(c.kind, 6, -2, Color::None)
                               : SpawnShown(Cell(6, -2), c.kind, Color::Red, c.attr);
    StepFrames(1);
    SetOff(BubbleType::SmallBombBubble);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(6, -2) == nullptr, c.taken) << c.name;
    if (!c.taken) {
        EXPECT_TRUE(bubble->m_isAlive()) << c.name;
        EXPECT_FALSE(bubble->HasAttr(BubbleAttrFlagType::Ice)) << c.name;
    }
    for (const std::string& line : logs().Lines())  // the dragon shield's pictures are the art's business
        EXPECT_TRUE(line.find("error") != 0 || line.find("ImageResources") != std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlastKinds,
    testing::Values(
        KindCase{"regular", BubbleType::RegularBubble, BubbleAttrFlagType::None, true},
        KindCase{"iced regular melts", BubbleType::RegularBubble, BubbleAttrFlagType::Ice, false},
        KindCase{"clouded regular", BubbleType::RegularBubble, BubbleAttrFlagType::Cloud, true},
        KindCase{"bomb is taken, not set off", BubbleType::BombBubble, BubbleAttrFlagType::None, true},
        KindCase{"ghost", BubbleType::GhostBubble, BubbleAttrFlagType::None, false},
        KindCase{"windmill", BubbleType::WindMillBubble, BubbleAttrFlagType::None, false},
        KindCase{"dragon shield", BubbleType::DragonShieldBubble, BubbleAttrFlagType::None, false}),
    [](const auto& param) { return std::to_string(param.index); });

// A blast that reaches a light bubble sets it off instead of taking it: the light goes a frame later and
// clears its row, taking the bomb in it without setting it off, and sparing the ghost.
TEST_F(Blast, ReachedLightGoesOffNextFrameAndTakesTheBombInItsRow) {
    BubbleEntityExtension::DestroyBubble(*At(6, -2));
    BubbleEntity* light = SpawnShown(Cell(6, -2), BubbleType::LightBubble, Color::None);
    BubbleEntity* bomb = SpawnKind(BubbleType::BombBubble, 1, -2, Color::None);
    BubbleEntity* ghost = SpawnShown(Cell(2, -2), BubbleType::GhostBubble, Color::None);
    BubbleEntity* far = SpawnShown(Cell(9, -2), BubbleType::RegularBubble, Color::Purple);
    for (int column : {0, 1, 2, 3, 7, 8, 9})
        SpawnShown(Cell(column, -1), BubbleType::RegularBubble, Color::Blue);
    StepFrames(1);
    ASSERT_TRUE(Settle());
    SetOff(BubbleType::SmallBombBubble);
    StepFrames(1);
    EXPECT_TRUE(light->m_isPendingDestroy);
    EXPECT_EQ(context().m_bubbleEffectQueue.size(), 1u);
    EXPECT_TRUE(bomb->m_isAlive()) << "the light has not gone off yet";
    StepFrames(1);
    EXPECT_TRUE(context().m_bubbleEffectQueue.empty()) << "the bomb in the row is not set off";
    EXPECT_TRUE(bomb->m_isPendingDestroy);
    EXPECT_TRUE(far->m_isPendingDestroy);
    EXPECT_TRUE(ghost->m_isAlive());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(1, -2), nullptr);
    EXPECT_EQ(At(6, -2), nullptr);
    EXPECT_EQ(At(9, -2), nullptr);
    EXPECT_EQ(At(2, -2), ghost);
    for (int column : {0, 1, 2, 3})
        EXPECT_NE(At(column, -1), nullptr) << "nothing blew up by the bomb";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
