/*
 * Exercises the wheel mode's rotation on a kinematic body: a speed set by hand, a speed given by a
 * sticking shot, and the reset at a game start. The fixture builds the level and starts the mode;
 * the tests then set or read angularVelocity and compare the body's angle.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ModeTest.h"
#include "engine/physics/Rigidbody2D.h"
#include "rules/WheelGameMode.h"

namespace KelvoGame::Bubble {
namespace {

// A ghost level on a wheel about the cell (5, 4), whose rotating body is kinematic.
class WheelTest : public ModeTest {
public:
    void SetUp() override {
        ModeTest::SetUp();
        body = rig->env->m_rotationObjectTr()->gameObject()->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rig->env->_rotationlRigidBody = body;
        SetLevel(TargetType::SaveGhost, {At(5, 4, BubbleType::GhostBubble), At(5, 5), At(6, 5), At(4, 5)});
        rig->settings->levelDefinition->pivotPoint = {5, 4};
        wheel = StartLevel<Play::WheelGameMode>();
        rig->visibility->UpdateVisibility();
        StepFrames(1);
    }
    // A straight-up shot of speed 20 that sticks in the cell.
    void ShootInto(int column, int row) {
        BubbleEntity& shot = Shot();
        StepFrames(1);  // under way
        Land(shot, Cell(column, row), BubbleAt(5, 5));
    }

    void OnTurn() { ++turns; }

    engine::Rigidbody2D* body = nullptr;
    Play::WheelGameMode* wheel = nullptr;
    int turns = 0;
};

TEST_F(WheelTest, TheWheelTurnsWithItsSpeedDampedEveryStepAndRestsBelowATenthOfADegree) {
    EXPECT_TRUE(rig->level->m_roofCanBounce);
    // Inside TEST_F, this points to a generated subclass, so the cast gives the object the same
    // class as OnTurn.
    wheel->m_onLevelRotationEvent.Subscribe(static_cast<WheelTest*>(this), &WheelTest::OnTurn);
    wheel->angularVelocity = 90.0f;
    StepFrames(1);
    const float dt = 1.0f / 60.0f;
    // The divisor is 1.0333, so 90 falls to about 87.1. The body turns by the damped speed, 87.1 /
    // 60 = 1.45 degrees, not by 90 / 60 = 1.5.
    const float speed = 90.0f / (dt * 2.0f + 1.0f);
    EXPECT_NEAR(wheel->angularVelocity, speed, 1e-3f);
    EXPECT_NEAR(body->rotation(), dt * speed, 1e-3f);
    EXPECT_EQ(turns, 1);

    wheel->angularVelocity = 0.1f;
    const float held = body->rotation();
    StepFrames(3);
    // The counter still includes the first step, so 1 means that these three frames raised no
    // event.
    EXPECT_EQ(turns, 1) << "at 0.1 degrees a second the wheel holds its angle";
    EXPECT_FLOAT_EQ(wheel->angularVelocity, 0.1f) << "and keeps what is left of its speed";
    EXPECT_NEAR(body->rotation(), held, 1e-4f);
}

struct SpinCase {
    const char* name;
    int column;
    int row;
    int sign;  // of the spin the shot gives
};

class WheelSpin : public WheelTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(WheelSpin, AStickingShotSpinsTheWheelByItsTurningMoment) {
    ShootInto(GetParam().column, GetParam().row);
    const float spin = wheel->angularVelocity;
    // A zero sign needs its own check, since a product with 0 can never exceed 10. Otherwise the
    // sign folds both directions into one test: -15 with sign -1 gives 15.
    if (GetParam().sign == 0)
        EXPECT_NEAR(spin, 0.0f, 1e-3f) << GetParam().name;
    else
        EXPECT_GT(spin * static_cast<float>(GetParam().sign), 10.0f) << GetParam().name;
}

// The shot moves up, so its moment follows its sideways offset from the pivot's column 5. Cell (5,
// 6) is two rows from the pivot, where the half-cell shift of neighbouring hex rows cancels out.
INSTANTIATE_TEST_SUITE_P(Cases, WheelSpin,
                         testing::Values(SpinCase{"right of the pivot turns it anticlockwise", 6, 4, 1},
                                         SpinCase{"left of the pivot turns it clockwise", 4, 4, -1},
                                         SpinCase{"straight at the centre gives none", 5, 6, 0}));

TEST_F(WheelTest, AGameStartStopsTheWheelAndTurnsItBack) {
    wheel->angularVelocity = 90.0f;
    StepFrames(5);
    // No frame passes before the checks, so the reset must happen while the event is being
    // published.
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{true});
    EXPECT_EQ(wheel->angularVelocity, 0.0f);
    EXPECT_FLOAT_EQ(body->rotation(), 0.0f);
    EXPECT_FALSE(rig->settings->IsLevelCanScroll);
}

}  // namespace
}  // namespace KelvoGame::Bubble
