/*
 * Checks the routine scheduler without a world: a fixture owns the clock and the scheduler and
 * plays the phases of a frame by hand. Start runs a routine up to its first wait, and each later
 * Frame call moves the clock and lets due routines go on. The tests cover the length of each wait,
 * nesting, stopping by owner or from inside, and failing steps. Two places step a routine
 * directly, with no scheduler at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Drives the scheduler through the phases of a 60 fps frame, on a clock of its own.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    // Time reads through the installed pointer, so the clock must be in place before a routine
    // starts. TearDown takes it out again because the clock dies with the fixture.
    void SetUp() override { Time::Install(&clock); }
    void TearDown() override { Time::Install(nullptr); }

    // The clock moves before the phases run, so a wait is measured against the new time. At a time
    // scale of 0.5 a frame adds half a step to the scaled time but a whole step to the unscaled
    // one.
    void Frame() {
        ++clock.frameCount;
        clock.time += clock.fixedDeltaTime * clock.timeScale;
        clock.unscaledTime += clock.fixedDeltaTime;
        scheduler.RunFixedStep();
        scheduler.RunFrame();
        scheduler.RunEndOfFrame();
    }
    // Gives 0 for a routine that has already ended. One that never ends gives the limit, so the
    // caller's comparison fails instead of hanging.
    int FramesUntilDone(const RoutineHandle& h, int limit = 1000) {
        int n = 0;
        while (h.IsRunning() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    Clock clock;
    RoutineScheduler scheduler;
    std::vector<std::string> log;
};

Routine WaitSeconds(float s, std::vector<std::string>* log) {
    log->push_back("before");
    co_yield Wait::Seconds(s);
    log->push_back("after");
}

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStart) {
    RoutineHandle h = scheduler.Start(WaitSeconds(1.0f, &log), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_TRUE(h.IsRunning());
}

// The wait is taken by value, so the coroutine frame owns it and the pointers from get_if stay
// valid while the routine is suspended.
Routine Yield(WaitFor w) {
    if (auto* s = std::get_if<Wait::Seconds>(&w)) co_yield *s;
    if (auto* s = std::get_if<Wait::RealSeconds>(&w)) co_yield *s;
    if (std::holds_alternative<Wait::NextFrameT>(w)) co_yield Wait::NextFrame;
    if (std::holds_alternative<Wait::FixedStepT>(w)) co_yield Wait::FixedStep;
    if (std::holds_alternative<Wait::EndOfFrameT>(w)) co_yield Wait::EndOfFrame;
}

struct WaitCase {
    const char* name;
    WaitFor wait;
    float timeScale;
    int frames;  // frames until the routine has ended
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitFrames : public RoutineSchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFrames, EndsAfterTheExpectedFrame) {
    // Set before Start, so the whole wait runs at this scale. At 0.5 a frame adds 1/120 s of
    // scaled time, so 0.1 s takes 12 frames, while real seconds still take 6.
    clock.timeScale = GetParam().timeScale;
    // Started between frames, as from a test or a host message.
    RoutineHandle h = scheduler.Start(Yield(GetParam().wait), nullptr);
    EXPECT_EQ(FramesUntilDone(h), GetParam().frames) << GetParam().name;
}

// Since the routine starts between frames, an end-of-frame wait is over in the first Frame call
// and counts as 1. The generated names use the index because GoogleTest allows no spaces in test
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitFrames,
    ::testing::Values(WaitCase{"next frame resumes one frame later", Wait::NextFrame, 1.0f, 1},
                      WaitCase{"0.1 s is six frames", Wait::Seconds(0.1f), 1.0f, 6},
                      WaitCase{"one second is sixty frames", Wait::Seconds(1.0f), 1.0f, 60},
                      WaitCase{"zero seconds is the next frame", Wait::Seconds(0.0f), 1.0f, 1},
                      WaitCase{"scaled wait at half speed takes twice as long", Wait::Seconds(0.1f), 0.5f,
                               12},
                      WaitCase{"real seconds ignore the time scale", Wait::RealSeconds(0.1f), 0.5f, 6},
                      WaitCase{"fixed step resumes in the next fixed step", Wait::FixedStep, 1.0f, 1},
                      WaitCase{"end of frame resumes in the same frame", Wait::EndOfFrame, 1.0f, 1}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// Never ends by itself. The count goes up once inside Start and then once per frame.
Routine Counting(int* steps) {
    for (;;) {
        ++*steps;
        co_yield Wait::NextFrame;
    }
}

TEST_F(RoutineSchedulerTest, StopOwnerEndsOnlyThatOwnersRoutines) {
    int a = 0, b = 0;
    // These integers serve as owners by address alone; their values are not read.
    int ownerA = 0, ownerB = 0;
    RoutineHandle ha = scheduler.Start(Counting(&a), &ownerA);
    RoutineHandle hb = scheduler.Start(Counting(&b), &ownerB);
    Frame();
    scheduler.StopOwner(&ownerA);
    Frame();
    Frame();
    // The first routine counts 1 in Start and 1 in the first frame, then is stopped. The second
    // counts 1 in Start and 3 in the frames, which makes 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_yield Wait::NextFrame;
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // Yielding a routine runs it as part of this one: the child reaches its own first wait within
    // the same step, and the parent stays suspended until the child ends.
    co_yield Child(log);
    log->push_back("parent end");
}

TEST_F(RoutineSchedulerTest, NestedRoutineRunsInlineAndParentGoesOnWhenItEnds) {
    RoutineHandle h = scheduler.Start(Parent(&log), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    // The parent goes on in the very frame its child ends, so nesting costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_FALSE(h.IsRunning());
}

// The flag comes as a pointer so that the predicate sees changes the test makes while the routine
// waits.
Routine UntilFlag(const bool* flag, std::vector<std::string>* log) {
    co_yield Wait::Until([flag] { return *flag; });
    log->push_back("released");
}

TEST_F(RoutineSchedulerTest, PredicateIsTestedAtOnceThenOnceAFrame) {
    bool flag = true;
    scheduler.Start(UntilFlag(&flag, &log), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"released"});  // already true: no frame is lost

    log.clear();
    flag = false;
    RoutineHandle h = scheduler.Start(UntilFlag(&flag, &log), nullptr);
    // The flag is still false here, so this frame tests the predicate and releases nothing.
    Frame();
    EXPECT_TRUE(log.empty());
    flag = true;
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"released"});
    EXPECT_FALSE(h.IsRunning());
}

Routine WaitOn(RoutineHandle other, std::vector<std::string>* log) {
    // Yielding a handle waits for a routine that the scheduler already runs on its own, unlike
    // yielding a routine, which nests it.
    co_yield other;
    log->push_back("other ended");
}

TEST_F(RoutineSchedulerTest, WaitsForAnotherRoutineAndForAnOperation) {
    RoutineHandle worker = scheduler.Start(WaitSeconds(0.05f, &log), nullptr);
    scheduler.Start(WaitOn(worker, &log), nullptr);
    FramesUntilDone(worker);
    // One more frame after the worker's end, so the check holds whether the waiter goes on in that
    // same frame or in the next.
    Frame();
    EXPECT_EQ(log.back(), "other ended");

    auto op = std::make_shared<AsyncOperation>();
    // The operation is passed as a parameter, not captured. The lambda object is gone after this
    // statement, while parameters are copied into the coroutine frame and live as long as the
    // routine.
    Routine r = [](AsyncOperationPtr o) -> Routine { co_yield o; }(op);
    EXPECT_TRUE(r.Step());
    EXPECT_TRUE(std::holds_alternative<AsyncOperationPtr>(r.Current()));
    op->Complete();
    EXPECT_FALSE(r.Step());
}

Routine StopsItself(RoutineScheduler* scheduler, RoutineHandle* self, int* steps) {
    for (;;) {
        // The first step runs inside Start, before its result has been assigned to the caller's
        // handle, so the stop has to wait for the second step. After Stop returns, the body still
        // runs on to its next yield, so its frame must not be freed during the call.
        if (++*steps == 2) scheduler->Stop(*self);
        co_yield Wait::NextFrame;
    }
}

TEST_F(RoutineSchedulerTest, RoutineMayStopItselfWhileRunning) {
    int steps = 0;
    RoutineHandle self;
    self = scheduler.Start(StopsItself(&scheduler, &self, &steps), nullptr);
    Frame();
    Frame();
    // Start gives step 1 and the first frame step 2, where the routine stops itself. The second
    // frame must not resume it.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine Throws() {
    co_yield Wait::NextFrame;
    throw std::runtime_error("broken step");
}

TEST_F(RoutineSchedulerTest, FailingStepEndsOnlyThatRoutine) {
    int steps = 0;
    // The failing routine starts first, so the counting one shares the scheduler with it when it
    // throws. The exception must stay inside the scheduler, or it would leave Frame and fail the
    // test.
    RoutineHandle bad = scheduler.Start(Throws(), nullptr);
    RoutineHandle good = scheduler.Start(Counting(&steps), nullptr);
    Frame();
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
}

TEST(Routine, StepsByHandAndReportsTheInnermostWait) {
    std::vector<std::string> log;
    Routine r = Parent(&log);
    EXPECT_TRUE(r.Step());
    // The outer routine reports what its child waits for, so whoever steps it can look at one wait
    // without knowing the nesting depth.
    EXPECT_TRUE(std::holds_alternative<Wait::NextFrameT>(r.Current()));
    EXPECT_FALSE(r.Step());
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(log.back(), "parent end");
}

}  // namespace
}  // namespace engine
