#include <gtest/gtest.h>

#include "TurnTest.h"
#include "engine/scene/Object.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

// An award bubble under the roof row, going off as a queued effect, as when a blast or a light reached it.
class Award : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        for (int column = 0; column <= 10; ++column)
            SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Blue);
        award = SpawnShown(Cell(4, -1), BubbleType::Award3Bubble, Color::None);
        StepFrames(1);
        ASSERT_TRUE(Settle());
        shooter = engine::Object::FindObjectOfType<Play::BubbleShooterManager>();
        ASSERT_NE(shooter, nullptr);
    }

    BubbleEntity* award = nullptr;
    Play::BubbleShooterManager* shooter = nullptr;
};

TEST_F(Award, LeavesTheBoardAtOnceForThreeMoreShots) {
    const int shots = shooter->m_ammoCount();
    award->m_isPendingDestroy = true;
    context().m_bubbleEffectQueue.push(award);
    StepFrames(1);
    EXPECT_TRUE(award->m_isDestroyed);
    EXPECT_EQ(At(4, -1), nullptr);
    EXPECT_EQ(shooter->m_ammoCount(), shots + 3);
    EXPECT_EQ(score->m_score(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
