/*
 * Checks what a tween handle can do while its tween is waiting, running, finished or gone. Most
 * tests start a six-frame move, call a control method at a known frame, and compare the position
 * and the recorded name@frame events. The second half makes these calls from inside tween
 * callbacks and destroys targets in mid-run, where the manager is still busy with the tweens
 * concerned.
 */
#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Object;
using engine::Transform;
using engine::Tween;
using engine::Tweener;
using engine::Tweens;

class TweenControl : public TweenTest {
protected:
    // A linear move of x from 0 to 1 in 0.1 s (6 frames) that notes its callbacks.
    Tweener Move(Transform* target) {
        // A test that sets OnComplete again replaces the note made here, so its events hold no
        // "complete" entry. The kill note stays, and it also fires when a finished tween is killed
        // automatically.
        return DOLocalMoveX(target, 1.0f, 0.1f)
            .SetEase(Ease::Linear)
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
    Transform* t = MakeTransform();
};

TEST_F(TweenControl, PauseHoldsItAndPlayGoesOn) {
    Tweener move = Move(t);
    StepFrames(3);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    StepFrames(10);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    move.Play();
    StepFrames(3);
    // Three frames played, ten paused and three played again make 16, so the pause adds no
    // progress.
    EXPECT_EQ(events, (Events{"complete@16", "kill@16"}));
}

TEST_F(TweenControl, CompleteJumpsToTheEndWithOrWithoutCallbacks) {
    Tweener withCallbacks = Move(t);
    Transform* other = MakeTransform("Other");
    Tweener silent = Move(other);
    StepFrames(2);
    withCallbacks.Complete();
    // Passing false drops the completion callback but not the kill callback, which accounts for
    // the second "kill@2".
    silent.Complete(false);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(other->localPosition().x, 1.0f);
    EXPECT_EQ(events, (Events{"complete@2", "kill@2", "kill@2"}))
        << "the auto-kill that follows is a plain kill";
    EXPECT_TRUE(silent.IsComplete());
    // Both tweens are already gone, so these calls on old handles must change nothing and add no
    // event.
    withCallbacks.Complete();
    silent.Kill(true);
    EXPECT_EQ(events.size(), 3u) << "a killed tween does nothing more";
}

TEST_F(TweenControl, KillStopsWhereItIsOrCompletesFirst) {
    Tweener stopped = Move(t);
    Transform* other = MakeTransform("Other");
    Tweener completed = Move(other);
    StepFrames(3);
    stopped.Kill();
    completed.Kill(true);
    StepFrames(5);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(other->localPosition().x, 1.0f);
    // The first entry is the plain kill. The other two belong to the tween that was completed
    // before being killed, so its completion note comes first.
    EXPECT_EQ(events, (Events{"kill@3", "complete@3", "kill@3"}));
    EXPECT_FALSE(stopped.IsComplete());
    EXPECT_FALSE(stopped) << "a killed tween reads false";
}

TEST_F(TweenControl, RewindAndRestartReplayAKeptTween) {
    // Three frames of delay and six of movement complete it at frame 9. With auto-kill off, no
    // kill event follows and the handle can be used again.
    Tweener move = Move(t).SetAutoKill(false).SetDelay(0.05f);
    StepFrames(9);
    ASSERT_TRUE(move.IsComplete());
    EXPECT_TRUE(move.IsActive()) << "kept after completion";
    EXPECT_FALSE(move.IsPlaying());
    move.Rewind();
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FALSE(move.IsComplete());
    EXPECT_EQ(move.ElapsedPercentage(), 0.0f);
    StepFrames(5);
    EXPECT_EQ(t->localPosition().x, 0.0f) << "rewound tweens wait paused";
    // Called at frame 14. Without the delay the run ends at 20; with it, the end would come at 23.
    move.Restart(false);
    StepFrames(6);
    EXPECT_EQ(events, (Events{"complete@9", "complete@20"})) << "the second run skipped its delay";
    move.Kill();
    EXPECT_EQ(events.back(), "kill@20");
}

TEST_F(TweenControl, ElapsedPercentageWithAndWithoutLoops) {
    Tweener move = Move(t).SetLoops(2, LoopType::Yoyo).SetDelay(0.1f);
    StepFrames(5);
    EXPECT_EQ(move.ElapsedPercentage(), 0.0f) << "the delay does not count";
    StepFrames(10);
    // Six of the 15 frames were delay, so 9 of the 12 moving frames are done, or 0.75. Counted per
    // loop, the second one is half way.
    EXPECT_NEAR(move.ElapsedPercentage(), 0.75f, 1e-4f);
    EXPECT_NEAR(move.ElapsedPercentage(false), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(move.Duration(), 0.2f);
    EXPECT_FLOAT_EQ(move.Duration(false), 0.1f);
}

TEST_F(TweenControl, AnEndlessTweenCannotBeCompleted) {
    Tweener pulse = Move(t).SetLoops(-1, LoopType::Yoyo);
    StepFrames(2);
    // There is no last loop to jump to, so the call leaves the tween running. For the same reason
    // Kill(true) below records a kill and no completion.
    pulse.Complete();
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.Kill(true);
    EXPECT_EQ(events, Events{"kill@2"});
}

TEST_F(TweenControl, EveryCallIsSafeOnAnEmptyHandle) {
    Tween none;
    Tweener empty = engine::DOMove(static_cast<Transform*>(nullptr), {1, 1, 0}, 1.0f)
                        .SetDelay(1)
                        .OnComplete(Note("never"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "DOMove: the transform is null"));
    // Covers two ways to get an empty handle: one that was never assigned, and one from a shortcut
    // that rejected its target. The chained setters above already ran on the second kind.
    for (const Tween& handle : {none, static_cast<Tween>(empty)}) {
        handle.Play();
        handle.Complete();
        handle.Rewind();
        handle.Kill(true);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_EQ(handle.ElapsedPercentage(), 0.0f);
    }
    StepFrames(2);
    EXPECT_TRUE(events.empty());
}

// Killing from a tween's own callbacks, and destroying what it animates, while the manager runs it.
TEST_F(TweenControl, CallbacksMayKillTheirOwnTween) {
    int updates = 0;
    // The handle has to exist before the lambda that captures it. It is assigned on the next
    // statement, well before the first update calls the lambda.
    Tweener fromUpdate;
    fromUpdate = Move(t).OnUpdate([&] {
        if (++updates == 2) fromUpdate.Kill();
    });
    Transform* other = MakeTransform("Other");
    Tweener fromComplete;
    fromComplete = Move(other).OnComplete([&] {
        // The tween is already completing, so neither call may complete it again. The kill
        // callback runs inside Kill, which puts "kill@6" ahead of "completed".
        fromComplete.Kill(true);
        fromComplete.Complete();
        events.push_back("completed");
    });
    StepFrames(10);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(events, (Events{"kill@2", "kill@6", "completed"}));
    EXPECT_EQ(RunningTweens(), 0u);
}

TEST_F(TweenControl, ATweenRestartedFromItsOwnCompletionRunsAgain) {
    int runs = 0;
    Tweener move;
    move = Move(t).OnComplete([&] {
        // Restarting inside the completion callback has to cancel the automatic kill that would
        // follow. Three runs of six frames end at 18, where the one kill is recorded.
        if (++runs < 3) move.Restart();
    });
    StepFrames(30);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(events, Events{"kill@18"}) << "auto-killed only after the last run";
}

TEST_F(TweenControl, CallbacksMayMakeTweensThatStartNextFrame) {
    Move(t).OnComplete(
        [this] { DOLocalMoveX(t, 0.0f, 0.1f).SetEase(Ease::Linear).OnComplete(Note("back")); });
    StepFrames(6);
    // The new tween was created during frame 6 but has not moved anything yet. It plays frames 7
    // to 12, which gives "back@12".
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(RunningTweens(), 1u);
    StepFrames(6);
    EXPECT_EQ(events, (Events{"kill@6", "back@12"}));
    EXPECT_EQ(t->localPosition().x, 0.0f);
}

TEST_F(TweenControl, ATweenWhoseTargetIsDestroyedDiesQuietly) {
    Tweener deferred = Move(t);
    Transform* gone = MakeTransform("Gone");
    Tweener immediate = Move(gone);
    Transform* survivor = MakeTransform("Survivor");
    // Runs before the survivor's tween: destroys the object the next tween in line animates.
    Tweener killer = Tweens::Float(0, 1, 0.1f, [&](float) {
        // Acts on frame 2 alone, so the pointer is not used again after its object is destroyed.
        if (engine::Time::frameCount() == 2) Object::DestroyImmediate(gone->gameObject());
    });
    Tweener lives = Move(survivor);
    StepFrames(1);
    Object::Destroy(t->gameObject());
    StepFrames(1);
    // Destroy was called before frame 2 and the tween is still alive after it; frame 3 is the
    // first to find the target missing. DestroyImmediate, by contrast, removes the object during
    // the frame.
    EXPECT_TRUE(deferred.IsActive()) << "the object goes at the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(deferred.IsActive());
    EXPECT_FALSE(immediate.IsActive());
    StepFrames(5);
    EXPECT_TRUE(lives.IsComplete());
    EXPECT_EQ(events, (Events{"complete@6", "kill@6"})) << "only the survivor's callbacks ran";
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(TweenControl, DOKillStopsEveryTweenOfItsTargetAndOnlyThose) {
    Tweener move = Move(t);
    Tweener scale = DOScale(t, 2.0f, 0.1f).OnComplete(Note("scaled"));
    Transform* other = MakeTransform("Other");
    Tweener untouched = DOScale(other, 2.0f, 0.1f);
    Tweener named = DOScale(MakeTransform("Named"), 2.0f, 0.1f).SetId("pulse");
    StepFrames(2);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // Counts the move and the scale, both on t, and completes them first. The scale has no kill
    // note, so it adds just "scaled@2" to the events.
    EXPECT_EQ(DOKill(t, true), 2);
    // The id reaches a tween whose target the test never kept a pointer to.
    EXPECT_EQ(Tweens::KillId("pulse"), 1);
    EXPECT_EQ(t->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(events, (Events{"complete@2", "kill@2", "scaled@2"}));
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_EQ(DOKill(t), 0);
    // It has the same kind and length as the killed scale but another target, so it must keep
    // running.
    EXPECT_TRUE(untouched.IsPlaying());
    EXPECT_FALSE(named.IsActive());
}

}  // namespace
}  // namespace tweentest
