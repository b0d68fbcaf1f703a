#include <gtest/gtest.h>

#include <utility>

#include "TurnTest.h"
#include "engine/scene/Object.h"
#include "presentation/AwardBubbleVisualEffect.h"
#include "presentation/AwardEffectEntity.h"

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

// The award leaves the board at once; three orbs fly to the turret, each one more shot as it lands, and
// the flight completes once and goes back to its pool with every orb.
TEST_F(Award, LeavesTheBoardAtOnceAndEachOfItsThreeOrbsBringsAShot) {
    const int shots = shooter->m_ammoCount();
    award->m_isPendingDestroy = true;
    context().m_bubbleEffectQueue.push(award);
    StepFrames(1);
    EXPECT_TRUE(award->m_isDestroyed);
    EXPECT_EQ(At(4, -1), nullptr);
    auto* flight = engine::Object::FindObjectOfType<Play::AwardBubbleVisualEffect>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->m_inFlight(), 3);
    EXPECT_EQ(shooter->m_ammoCount(), shots) << "no shot before an orb lands";
    int completions = 0;
    flight->OnCompleteEvent.Subscribe(
        engine::Delegate<void()>::FromCallable([&completions] { ++completions; }));
    std::vector<int> gained;  // the shots gained so far, each time the count moves
    ASSERT_TRUE(StepUntil(
        [&] {
            if (shooter->m_ammoCount() != shots + static_cast<int>(gained.size()))
                gained.push_back(shooter->m_ammoCount() - shots);
            return !flight->IsSpawned();
        },
        600));
    EXPECT_EQ(shooter->m_ammoCount(), shots + 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Play::AwardEffectEntity>().empty()) << "every orb is back";
    EXPECT_EQ(score->m_score(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The orbs' curve bends out to the side at a third of the way down: at least 1.5 to the side of the turret
// on the award's own side, or under the award when it lies further out to the right.
TEST_F(Award, TheOrbsCurveOutToTheSideOfTheirAward) {
    auto* flight =
        rig->factory->CreateEntity<Play::AwardBubbleVisualEffect>(TemplateName::VisualEffect_Award);
    ASSERT_NE(flight, nullptr);
    flight->m_destinationPosition = {0.0f, -4.0f};
    for (const auto& [awardX, bendX] :
         {std::pair{-3.0f, -1.5f}, std::pair{1.0f, 1.5f}, std::pair{3.0f, 3.0f}, std::pair{0.0f, 1.5f}}) {
        flight->m_spawnPosition = {awardX, 2.0f};
        const engine::Vector3 bend = flight->MiddlePoint();
        EXPECT_FLOAT_EQ(bend.x, bendX) << "award at " << awardX;
        EXPECT_FLOAT_EQ(bend.y, -2.0f) << "a third of the way down";
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
