/*
 * Runs tweens in a headless world one frame at a time and checks where their targets stand, what
 * the tween handle reports and in which frame a callback fires. Time is counted in whole frames at
 * 60 a second, so 0.1 s is 6 frames, 0.25 s is 15 and 0.5 s is 30. A test chains its options onto
 * a new tween before it steps the first frame, since the expected frame numbers count from there.
 * Many tests stop one frame short of the end and then step once more, which pins the end to an
 * exact frame.
 */
#include <functional>
#include <limits>
#include <utility>

#include "TweenFixture.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Time;
using engine::Transform;
using engine::Tweener;
using engine::Tweens;
using engine::Vector3;

using TweenTiming = TweenTest;

TEST_F(TweenTiming, AMoveReachesItsEndAfterItsDurationInFrames) {
    Transform* t = MakeTransform("Ball", {1, 1, 0});
    Tweener move = DOMove(t, {4, 7, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("done"));
    // Frame 15 of 30 is half way: x = 1 + 3 * 0.5 = 2.5 and y = 1 + 6 * 0.5 = 4.
    StepFrames(15);
    EXPECT_EQ(t->position(), Vector3(2.5f, 4, 0)) << "half way at half time";
    // Frame 29 is the last one before the end, so a tween that finishes a frame early fails here
    // and one that finishes late fails after the next step.
    StepFrames(14);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_LT(t->position().x, 4.0f);
    StepFrames(1);
    EXPECT_EQ(t->position(), Vector3(4, 7, 0));
    EXPECT_EQ(events, Events{"done@30"});
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsActive()) << "auto-killed";
    EXPECT_EQ(RunningTweens(), 0u);
}

// Runs a callable from inside a frame's Update, so that a test can create a tween while the frame
// is under way instead of between frames.
class Launcher : public engine::Behaviour {
public:
    std::function<void()> onFirstUpdate;

private:
    void Update() override {
        // The member is emptied before the callable runs, so it runs once, however many frames
        // follow, and the callable itself may set a new one without having it wiped afterwards.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

TEST_F(TweenTiming, ATweenMadeDuringAFrameGetsItsFirstUpdateInTheNext) {
    Transform* t = MakeTransform();
    // The lambda captures by reference and runs during StepFrames below, while the locals of this
    // test are still alive.
    t->gameObject()->AddComponent<Launcher>()->onFirstUpdate = [&] {
        DOLocalMoveX(t, 1.0f, 0.1f).OnComplete(Note("done"));
    };
    StepFrames(10);
    EXPECT_EQ(events, Events{"done@7"}) << "made in frame 1's Update, 6 frames of its own";
}

TEST_F(TweenTiming, WithoutAnEaseATweenRunsOutQuad) {
    Transform* t = MakeTransform();
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, where a linear tween would stand at 0.5.
    DOLocalMoveX(t, 1.0f, 0.5f);
    StepFrames(15);
    EXPECT_NEAR(t->localPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTiming, DelayHoldsTheStartUntilItHasPassed) {
    Transform* t = MakeTransform("Ball", {1, 0, 0});
    Tweener move = DOLocalMoveX(t, 3.0f, 0.1f).SetDelay(0.25f).OnStart(Note("start"));
    t->SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    StepFrames(14);
    EXPECT_TRUE(move.IsPlaying()) << "waiting counts as playing";
    EXPECT_TRUE(events.empty());
    // Frame 14 + 7 = 21 is 15 frames of delay plus 6 of movement, so this lands on the very frame
    // the tween ends.
    StepFrames(7);
    EXPECT_EQ(events, Events{"start@15"});
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_TRUE(move.IsComplete());
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Frames count from the tween's creation. They must ascend and stay below completeFrame,
    // because the test steps by the difference between neighbours and then on to the frame before
    // completion.
    std::vector<std::pair<int, float>> valueAtFrame;  // 6 frames a loop
    int completeFrame;                                // 0: never
    // Not read for an endless tween, whose test returns before the final check.
    float endValue;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, RunEachLoopBetweenTheRightEnds) {
    const LoopCase& c = GetParam();
    Transform* t = MakeTransform();
    Tweener tween = DOLocalMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    int frame = 0;
    for (const auto& [at, value] : c.valueAtFrame) {
        StepFrames(at - frame);
        frame = at;
        EXPECT_NEAR(t->localPosition().x, value, 1e-4f) << "frame " << at;
    }
    // An endless tween has no end to step to, so it runs for another 600 frames, a hundred loops,
    // and must still be playing.
    if (c.completeFrame == 0) {
        StepFrames(600);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
        return;
    }
    // A last sample on the frame before completion, such as 17 of 18, makes this a step of zero
    // frames.
    StepFrames(c.completeFrame - 1 - frame);
    EXPECT_FALSE(tween.IsComplete());
    StepFrames(1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(t->localPosition().x, c.endValue);
}

// Each sample follows from 6 frames a loop. Restart at frame 17 is 5 frames into the third loop,
// 5/6. Yoyo at frame 8 is 2 frames into the way back, 1 - 2/6 = 2/3. Incremental at frame 15 has
// two whole loops behind it and half of a third, 2.5. Endless yoyo at frame 606 has done 101
// loops, an odd number, so it stands at the far end.
INSTANTIATE_TEST_SUITE_P(
    Tweens, Loops,
    ::testing::Values(
        LoopCase{"restart", 3, LoopType::Restart, {{3, 0.5f}, {9, 0.5f}, {17, 5.0f / 6}}, 18, 1.0f},
        LoopCase{"yoyo even", 2, LoopType::Yoyo, {{3, 0.5f}, {6, 1.0f}, {8, 2.0f / 3}}, 12, 0.0f},
        LoopCase{"yoyo odd", 3, LoopType::Yoyo, {{6, 1.0f}, {12, 0.0f}, {15, 0.5f}}, 18, 1.0f},
        LoopCase{"incremental", 3, LoopType::Incremental, {{6, 1.0f}, {9, 1.5f}, {15, 2.5f}}, 18, 3.0f},
        LoopCase{"endless yoyo", -1, LoopType::Yoyo, {{6, 1.0f}, {12, 0.0f}, {606, 1.0f}}, 0, 0.0f}),
    CaseName());

TEST_F(TweenTiming, SpeedBasedTakesDistanceOverSpeed) {
    Transform* t = MakeTransform("Ball", {1, 1, 0});
    // With SetSpeedBased the third argument is a speed, not a duration: the way is (3, 4, 0), 5
    // units long, which takes 0.5 s or 30 frames.
    Tweener move = DOLocalMove(t, {4, 5, 0}, 10.0f).SetSpeedBased().SetEase(Ease::Linear);  // 5 units at 10/s
    StepFrames(1);
    EXPECT_FLOAT_EQ(move.Duration(), 0.5f);
    StepFrames(28);
    EXPECT_FALSE(move.IsComplete());
    StepFrames(1);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_EQ(t->localPosition(), Vector3(4, 5, 0));
}

struct NothingToDoCase {
    const char* name;
    // Builds the tween on the given transform and leaves the delay and the callback to the test,
    // so that they are the same for each case.
    std::function<Tweener(Transform*)> make;
};

class NothingToDo : public TweenTest, public ::testing::WithParamInterface<NothingToDoCase> {};

TEST_P(NothingToDo, CompletesRightAfterItsDelay) {
    Transform* t = MakeTransform("Board", {0, 2, 0});
    // With no movement to play, the tween must complete in the frame its delay runs out, frame 15,
    // and not a frame later.
    GetParam().make(t).SetDelay(0.25f).OnComplete(Note("done"));
    StepFrames(14);
    EXPECT_TRUE(events.empty());
    StepFrames(1);
    EXPECT_EQ(events, Events{"done@15"});
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, NothingToDo,
    ::testing::Values(
        NothingToDoCase{"zero_duration", [](Transform* board) { return DOLocalMoveY(board, 5.0f, 0.0f); }},
        NothingToDoCase{"zero_distance_at_a_speed",
                        [](Transform* board) {
                            // The board starts at (0, 2, 0), so without SetRelative the zero
                            // vector would be a target 2 units away. As an offset it gives a
                            // distance of 0, and so a duration of 0 at any speed.
                            return DOLocalMove(board, {0, 0, 0}, 3.0f).SetRelative().SetSpeedBased();
                        }}),
    CaseName());

TEST_F(TweenTiming, RelativeEndsAtStartPlusValueAndFromRunsBackToWhereItWas) {
    Transform* a = MakeTransform("A", {1, 0, 0});
    Transform* b = MakeTransform("B", {1, 0, 0});
    DOLocalMoveX(a, 2.0f, 0.1f).SetRelative();
    // From swaps the ends: 5 becomes the start and the current 1 the end.
    DOLocalMoveX(b, 5.0f, 0.1f).From();
    EXPECT_EQ(b->localPosition().x, 5.0f) << "From jumps at once";
    StepFrames(6);
    EXPECT_EQ(a->localPosition().x, 3.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
}

TEST_F(TweenTiming, UnscaledTweensIgnoreTheTimeScale) {
    Transform* scaled = MakeTransform("Scaled");
    Transform* unscaled = MakeTransform("Unscaled");
    DOLocalMoveX(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweener popup = DOLocalMoveX(unscaled, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    // These 30 frames are 0.5 s of real time but 0.25 s of scaled time, so the unscaled tween is
    // done while the scaled one is half way.
    StepFrames(30);
    EXPECT_TRUE(popup.IsComplete());
    EXPECT_EQ(unscaled->localPosition().x, 1.0f);
    EXPECT_NEAR(scaled->localPosition().x, 0.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    StepFrames(10);
    EXPECT_NEAR(scaled->localPosition().x, 0.5f, 1e-4f) << "a stopped clock stops scaled tweens";
}

TEST_F(TweenTiming, AValueTweenHandsEachValueToItsCallback) {
    std::vector<float> seen;
    // 0.05 s is 3 frames. Five are stepped so that a call after the end would show up as a fourth
    // value, and the first value is already one step along, not the start.
    Tweens::Float(0.8f, 0.48f, 0.05f, [&](float s) { seen.push_back(s); }).SetEase(Ease::Linear);
    StepFrames(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.8f - 0.32f / 3, 1e-5f);
    EXPECT_FLOAT_EQ(seen[2], 0.48f);
}

}  // namespace
}  // namespace tweentest
