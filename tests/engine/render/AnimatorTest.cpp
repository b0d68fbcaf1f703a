/*
 * Checks the state machine that an Animator runs from a controller. The fixture builds one
 * controller with three states and gives it to one object. Tests set parameters or call Play, step
 * frames of 1/60 s, then read the current state's name and normalized time. A parameter takes
 * effect in the next frame, whereas Play shows in the state at once.
 */
#include <memory>

#include "RenderFixture.h"
#include "engine/render/Animator.h"

namespace engine {
namespace {

// Idle (a looping one-second clip that slides x from 0 to 1) goes to Jump (half a second, no clip)
// on the trigger "Jump" and back at Jump's end; the bool "Run" switches between Idle and Run.
class Animators : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto idle = std::make_shared<AnimationClip>("Idle");
        idle->wrapMode = WrapMode::Loop;
        idle->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", idle).AddState("Jump", 0.5f).AddState("Run", 1.0f, true);
        controller->AddTrigger("Jump").AddBool("Run");
        controller->AddTransition({"Idle", "Jump", {AnimatorCondition::If("Jump")}});
        // Has no condition and waits for normalized time 1, so Jump ends by itself after 0.5 s.
        controller->AddTransition({"Jump", "Idle", {}, true, 1.0f});
        controller->AddTransition({"Idle", "Run", {AnimatorCondition::If("Run")}});
        controller->AddTransition({"Run", "Idle", {AnimatorCondition::IfNot("Run")}});
        object = GameObject::Create("Snowman");
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
    }
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    std::shared_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, ATriggerMovesTheStateAndItsNormalizedTimeAdvances) {
    StepFrames(6);
    EXPECT_TRUE(State().IsName("Idle"));
    EXPECT_NEAR(State().normalizedTime, 0.1f, 1e-4f);
    EXPECT_NEAR(object->transform()->localPosition().x, 0.1f, 1e-4f);

    animator->SetTrigger("Jump");
    // The frame that takes the transition enters Jump at time 0 without advancing it. The 15
    // frames after it are 0.25 s, half of Jump's 0.5 s.
    StepFrames(1);
    EXPECT_TRUE(State().IsName("Jump"));
    EXPECT_TRUE(State().IsName("Base Layer.Jump"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
    StepFrames(15);
    EXPECT_NEAR(State().normalizedTime, 0.5f, 1e-4f);
    StepFrames(15);  // the end of Jump: back to Idle, the trigger used up
    EXPECT_TRUE(State().IsName("Idle"));
    // A trigger still set would send Idle to Jump again within these frames.
    StepFrames(30);
    EXPECT_TRUE(State().IsName("Idle"));
}

TEST_F(Animators, ABoolSwitchesBothWaysAndSpeedsMultiply) {
    animator->SetBool("Run", true);
    StepFrames(1);
    EXPECT_TRUE(State().IsName("Run"));
    EXPECT_TRUE(animator->GetBool("Run"));
    // The animator's speed scales the state's time: 15 frames at double speed are 0.5 s, half of
    // the one-second Run.
    animator->speed = 2.0f;
    StepFrames(15);
    EXPECT_NEAR(State().normalizedTime, 0.5f, 1e-4f);
    animator->SetBool("Run", false);
    StepFrames(1);
    EXPECT_TRUE(State().IsName("Idle"));
}

TEST_F(Animators, PlayEntersAStateAtATimeAndUnknownNamesAreRefused) {
    animator->Play("Jump", 0, 0.5f);
    EXPECT_TRUE(State().IsName("Jump"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
    StepFrames(1);  // entered between frames: it advances in the next one
    // One frame is 1/60 s, which is 1/30 of a state that lasts 0.5 s.
    EXPECT_NEAR(State().normalizedTime, 0.5f + 1.0f / 30.0f, 1e-4f);
    animator->Play("Jump");  // already playing: goes on where it is
    EXPECT_NEAR(State().normalizedTime, 0.5f + 1.0f / 30.0f, 1e-4f);

    animator->Play("Fly");
    // "Run" exists, but as a bool, so setting it as a trigger is refused with a warning and the
    // state does not change.
    animator->SetTrigger("Run");
    EXPECT_TRUE(State().IsName("Jump"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "no state 'Fly'"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "no trigger parameter 'Run'"));
}

TEST_F(Animators, DisablingHoldsTheStateAndReactivationStartsOver) {
    animator->SetTrigger("Jump");
    // One frame enters Jump and ten advance it by 1/6 s, so it is held at about a third, well
    // short of its end.
    StepFrames(11);
    animator->SetEnabled(false);
    const float held = State().normalizedTime;
    StepFrames(10);
    EXPECT_FLOAT_EQ(State().normalizedTime, held);
    animator->SetEnabled(true);
    StepFrames(1);
    EXPECT_GT(State().normalizedTime, held);

    // Unlike disabling the component, deactivating the object loses the place in Jump: the machine
    // is back in Idle at time 0 before a frame has run.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(State().IsName("Idle"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
}

TEST_F(Animators, ATriggerSetWhileDisabledWaitsForTheAnimator) {
    animator->SetEnabled(false);
    // Parameters can be addressed by hash as well as by name. The trigger stays set through the
    // disabled frames and is used in the first enabled one.
    animator->SetTrigger(Animator::StringToHash("Jump"));
    StepFrames(3);
    EXPECT_TRUE(State().IsName("Idle"));
    animator->SetEnabled(true);
    StepFrames(1);
    EXPECT_TRUE(State().IsName("Jump"));
}

}  // namespace
}  // namespace engine
