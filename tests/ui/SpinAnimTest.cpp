#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "ui/gameui/SpinAnim.h"

namespace KelvoGame::Bubble::GameUI {
namespace {

class SpinAnimTest : public engine::testing::WorldTest {
protected:
    SpinAnim* Spinner() { return engine::GameObject::Create("Glow")->AddComponent<SpinAnim>(); }
    static float Turn(const SpinAnim* spin) { return spin->transform()->localEulerAngles().z; }
};

// A spinner turns 135 degrees a second about z from the start, the other way when reversed; one with a
// duration stops at its end, once, and says so.
TEST_F(SpinAnimTest, SpinsFromTheStartAndStopsAtTheEndOfItsDuration) {
    SpinAnim* free = Spinner();
    SpinAnim* reversed = Spinner();
    reversed->isAwakePlay = false;
    reversed->play();
    reversed->reverseRotate = true;  // after the play, whose reset turns it forwards
    SpinAnim* timed = Spinner();
    timed->durationTime = 0.5f;
    int completed = 0;
    timed->OnCompleted = [&completed] { ++completed; };

    StepFrames(30);  // half a second of physics steps
    EXPECT_NEAR(Turn(free), 67.5f, 3.0f);
    EXPECT_NEAR(Turn(reversed), 360.0f - 67.5f, 3.0f);
    StepFrames(30);
    EXPECT_NEAR(Turn(free), 135.0f, 3.0f);
    EXPECT_NEAR(Turn(timed), 67.5f, 3.0f) << "stopped at its end";
    EXPECT_FALSE(timed->startAnim);
    EXPECT_EQ(timed->curDeltaTime, 0.0f);
    EXPECT_EQ(completed, 1);
}

// A stop keeps the angle reached; a spinner that does not spin from the start is reset by its play.
TEST_F(SpinAnimTest, AStopHoldsTheAngleAndAPlayGoesOn) {
    SpinAnim* spin = Spinner();
    spin->isAwakePlay = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(Turn(spin), 0.0f) << "waits for its play";
    spin->reverseRotate = true;
    spin->play();
    EXPECT_FALSE(spin->reverseRotate) << "reset by the play";
    StepFrames(20);
    spin->stop();
    const float held = Turn(spin);
    StepFrames(20);
    EXPECT_FLOAT_EQ(Turn(spin), held);
}

}  // namespace
}  // namespace KelvoGame::Bubble::GameUI
