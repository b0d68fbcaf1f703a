/*
 * Checks that a sequence plays tweens, intervals and callbacks along one timeline. Each test
 * builds a sequence, steps a fixed number of frames and compares positions with the recorded
 * events, written as name@frame. A tenth of a second is six frames, so the expected numbers follow
 * directly from the durations. The later tests cover looping, nesting, killing from callbacks, and
 * tweens that a sequence refuses.
 */
#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Sequence;
using engine::Transform;
using engine::Tweener;
using engine::Tweens;
using engine::Vector3;

class Sequences : public TweenTest {
protected:
    // Linear easing makes the position equal to the share of time played, so the expected values
    // can be worked out by hand.
    Tweener Linear(Transform* t, float x, float duration) {
        return DOLocalMoveX(t, x, duration).SetEase(Ease::Linear);
    }
    // These initialisers run while the fixture is constructed, before SetUp, and give each test
    // its own objects.
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    Transform* c = MakeTransform("C");
};

TEST_F(Sequences, CallbacksAndTweensFireInTimelineOrder) {
    // 0 ........ 0.05 ........ 0.1 ........ 0.15 ........ 0.25
    // A 0.1 s ------------------|
    // B (joined) ---|
    //                           callback 1
    //            C (inserted at 0.05) ----------|
    //                                           interval 0.1 ----- callback 2
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.1f).OnStart(Note("A start")).OnComplete(Note("A")))
        .Join(Linear(b, 1, 0.05f).OnComplete(Note("B")))
        .AppendCallback(Note("callback 1"))
        .Insert(0.05f, Linear(c, 1, 0.1f).OnStart(Note("C start")).OnComplete(Note("C")))
        .AppendInterval(0.1f)
        .AppendCallback(Note("callback 2"))
        .InsertCallback(0, Note("callback 0"))
        .OnStart(Note("start"))
        .OnComplete(Note("complete"));
    // C ends at 0.15 s, later than A, and the interval is appended at that new end. Callback 2
    // therefore falls at 0.25 s, which is frame 15, and the remaining steps show that nothing
    // fires twice.
    StepFrames(20);
    // Among equal times, the order of adding: the callback at 0 was added last.
    EXPECT_EQ(events, (Events{"start@1", "A start@1", "callback 0@1", "B@3", "C start@3", "A@6",
                              "callback 1@6", "C@9", "callback 2@15", "complete@15"}));
    EXPECT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(c->localPosition().x, 1.0f);
    EXPECT_EQ(RunningTweens(), 0u);
}

TEST_F(Sequences, NestedTweensReadTheirStartWhenReached) {
    Tweens::NewSequence().AppendInterval(0.1f).Append(Linear(a, 3, 0.1f));
    StepFrames(3);
    a->SetLocalPosition({2, 0, 0});  // moved before the sequence reaches the tween
    StepFrames(6);
    // Frame 9 is 0.15 s, halfway through the tween: from 2 to 3 that is 2.5. A start value read
    // when the sequence was built would give 1.5.
    EXPECT_NEAR(a->localPosition().x, 2.5f, 1e-4f);
}

TEST_F(Sequences, ASequenceEaseBendsItsWholeTimeline) {
    Tweens::NewSequence().Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetEase(Ease::InQuad);
    StepFrames(42);  // 0.7 of the time: 0.49 of the timeline
    // The first tween covers timeline 0 to 0.5, so 0.49 puts it at 0.98, and the second has not
    // been reached.
    EXPECT_NEAR(a->localPosition().x, 0.98f, 1e-3f);
    EXPECT_EQ(b->localPosition().x, 0.0f);
}

TEST_F(Sequences, RestartLoopsRunTheTimelineAgainFromItsStart) {
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.1f))
        .AppendCallback(Note("end of loop"))
        .InsertCallback(0.05f, Note("middle"))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    StepFrames(9);
    // Frame 9 is the middle of the second loop. Half way from 0 shows that the tween went back to
    // its first start value instead of starting from 1.
    EXPECT_NEAR(a->localPosition().x, 0.5f, 1e-4f);
    StepFrames(3);
    EXPECT_EQ(events, (Events{"middle@3", "end of loop@6", "middle@9", "end of loop@12", "complete@12"}));
    EXPECT_EQ(a->localPosition().x, 1.0f);
}

TEST_F(Sequences, YoyoLoopsGoBackAndFireACallbackOncePerCrossing) {
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.1f))
        .AppendCallback(Note("far end"))
        .Append(Linear(b, 1, 0.1f))
        .SetLoops(3, LoopType::Yoyo);
    // One pass takes 12 frames. Frame 15 is 3 frames into the way back, at 0.15 s of the timeline,
    // where the second tween is half done. Frame 21 is at 0.05 s, in the middle of the first
    // tween.
    StepFrames(15);
    EXPECT_NEAR(b->localPosition().x, 0.5f, 1e-4f) << "on the way back";
    StepFrames(6);
    EXPECT_NEAR(a->localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(b->localPosition().x, 0.0f);
    StepFrames(15);
    // The callback sits at 0.1 s and is crossed forwards at frame 6, backwards at 18 and forwards
    // at 30. The third pass runs forwards, so both tweens finish at 1.
    EXPECT_EQ(events, (Events{"far end@6", "far end@18", "far end@30"}));
    EXPECT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
}

TEST_F(Sequences, SequencesNestAndCompleteAsAWhole) {
    Sequence inner = Tweens::NewSequence().Append(Linear(b, 1, 0.1f)).AppendCallback(Note("inner"));
    Sequence outer =
        Tweens::NewSequence().Append(Linear(a, 1, 0.1f)).Append(inner).AppendCallback(Note("outer"));
    StepFrames(2);
    // Completing runs the callbacks that were still ahead, in timeline order and on the current
    // frame, including those of the nested sequence.
    outer.Complete();
    EXPECT_EQ(events, (Events{"inner@2", "outer@2"}));
    EXPECT_EQ(b->localPosition().x, 1.0f);
    EXPECT_FALSE(inner.IsActive()) << "gone with its sequence";
}

TEST_F(Sequences, KillingFromInsideStopsTheRest) {
    // Declared before it is assigned because the callback captures it by reference; by the time
    // the callback runs, the handle is filled in.
    Sequence sequence;
    sequence = Tweens::NewSequence()
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(Linear(a, 1, 0.1f).OnStart(Note("never")))
                   .OnKill(Note("killed"));
    Tweens::NewSequence()
        .Append(Linear(b, 1, 0.1f).OnComplete([&] { Tweens::KillAll(); }))
        .AppendCallback(Note("never either"));
    StepFrames(10);
    EXPECT_EQ(events, Events{"killed@1"});
    EXPECT_EQ(RunningTweens(), 0u);
}

TEST_F(Sequences, ANestedTweenWhoseTargetDiesLeavesTheRestRunning) {
    Tweens::NewSequence()
        .Append(Linear(a, 1, 0.1f))
        .Join(Linear(b, 1, 0.1f))
        .InsertCallback(0.05f, [this] { Object::DestroyImmediate(a->gameObject()); })
        .AppendCallback(Note("end"));
    StepFrames(6);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    EXPECT_EQ(events, Events{"end@6"});
}

TEST_F(Sequences, DOKillFindsTheSequenceThatAnimatesTheTarget) {
    Sequence sequence = Tweens::NewSequence().Append(Linear(a, 1, 0.1f)).Append(Linear(b, 1, 0.1f));
    StepFrames(3);
    // At frame 3 the timeline has not yet reached the tween of b, but its target still leads to
    // the sequence. The count is 1 for the whole sequence, and completing it moves a to its end
    // too.
    EXPECT_EQ(DOKill(b, true), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
}

TEST_F(Sequences, OnlyFreshTweensJoinAndOnlyBeforeTheStart) {
    Tweener running = Linear(c, 1, 1.0f);
    Sequence sequence = Tweens::NewSequence().Append(Linear(a, 1, 0.1f));
    StepFrames(1);
    sequence.Append(Linear(b, 1, 0.1f));
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Warning, "Sequence Append: the sequence has already started"));
    // The tween has already run one frame by itself, so a sequence can no longer take it over.
    Tweens::NewSequence().Append(running).Append(running);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Sequence Append: the tween has already started"));
    Tweener pulse = Linear(b, 1, 0.1f).SetLoops(-1);
    Tweens::NewSequence().Append(pulse);
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Warning, "an endless tween inside a sequence runs one loop"));
    StepFrames(6);
    // Six frames are exactly one loop of the pulse, which would never complete if it kept its
    // endless count.
    EXPECT_TRUE(pulse.IsComplete());
}

}  // namespace
}  // namespace tweentest
