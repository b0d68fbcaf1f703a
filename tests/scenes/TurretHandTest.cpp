#include <gtest/gtest.h>

#include "../rules/shooter/ShootTest.h"
#include "engine/input/InputSystem.h"
#include "scenes/autoplay/TurretHand.h"

namespace KelvoGame::Bubble::AutoPlay {
namespace {

// The hand on the turret of the shooting tests' rig: a camera over the whole play area, the turret's
// touch area, the front and second slots, side walls that bounce.
class TurretHandTest : public ShootTest {
public:
    void SetUp() override {
        ShootTest::SetUp();
        LoadRows("r b r b r b r b r b r\n b r b r b r b r b r");
        ASSERT_TRUE(LoadTurret());
        rig->state->ChangeState(GameState::State::Running);
        logs().Clear();
    }

    // Plays the gesture one event a frame, as the autoplayer does after each frame.
    void Play(TurretHand& hand) {
        while (hand.m_isBusy()) {
            hand.Step(world().GetSystem<engine::InputSystem>()->events());
            StepFrames(1);
        }
    }
};

TEST_F(TurretHandTest, EveryFannedAimLandsWhereItWasForeseen) {
    // Straight, leaning and banked off either wall, each foreseen on the board as the shots before left it.
    for (const float part : {0.0f, 0.25f, 0.5f, 1.0f}) {
        ASSERT_TRUE(StepUntil([] { return TurretHand::CanShoot(); })) << "aim " << part;
        std::vector<AimChooser::Candidate> fan;
        TurretHand::PredictFan(fan);
        ASSERT_GT(fan.size(), static_cast<std::size_t>(TurretHand::kFanDirections / 2));
        const AimChooser::Candidate aim =
            fan[static_cast<std::size_t>(part * static_cast<float>(fan.size() - 1))];
        TurretHand hand;
        ASSERT_TRUE(hand.Begin(aim.dir));
        attached.clear();
        Play(hand);
        ASSERT_TRUE(InFlight()) << "aim " << part << ": the release shot";
        EXPECT_FALSE(TurretHand::CanShoot()) << "a shot in flight locks the turret";
        ASSERT_TRUE(FlyOut());
        ASSERT_EQ(attached.size(), 1u) << "aim " << part;
        EXPECT_EQ(AttachedCell(attached[0]), aim.cell) << "aim " << part;
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(TurretHandTest, APressTheTurretDoesNotTakeIsMadeAgainElsewhere) {
    // The turret's own area moved out of every touch: the first press lands on nothing.
    turret->_boundsCollider->transform()->SetPosition({0.0f, -40.0f, 0.0f});
    std::vector<AimChooser::Candidate> fan;
    TurretHand::PredictFan(fan);
    ASSERT_FALSE(fan.empty());
    const AimChooser::Candidate aim = fan[fan.size() / 3];
    TurretHand hand;
    ASSERT_TRUE(hand.Begin(aim.dir));
    Play(hand);
    ASSERT_TRUE(InFlight());
    ASSERT_TRUE(FlyOut());
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(AttachedCell(attached[0]), aim.cell);
}

TEST_F(TurretHandTest, ATapOnTheTurretSwapsTheLoadedBubblesAndShootsNothing) {
    BubbleEntity* first = TurretHand::FrontBubble();
    BubbleEntity* behind = TurretHand::SecondBubble();
    ASSERT_TRUE(first && behind);
    TurretHand hand;
    ASSERT_TRUE(hand.Tap());
    Play(hand);
    EXPECT_FALSE(InFlight());
    ASSERT_TRUE(StepUntil([] { return TurretHand::CanShoot(); }));
    EXPECT_EQ(TurretHand::FrontBubble(), behind);
    EXPECT_EQ(TurretHand::SecondBubble(), first);
}

TEST_F(TurretHandTest, NoShotWhileABlockBitIsSet) {
    logic->m_shootLogic().Block(Play::ShootLogic::CheckingLose);
    EXPECT_FALSE(TurretHand::CanShoot());
    logic->m_shootLogic().UnBlock(Play::ShootLogic::CheckingLose);
    EXPECT_TRUE(TurretHand::CanShoot());
}

}  // namespace
}  // namespace KelvoGame::Bubble::AutoPlay
