/*
 * Checks that a sequence run as a TaskManager task behaves in time like the same sequence run as
 * an engine routine, and that tasks can be paused, stopped, restarted and destroyed. The sequences
 * write the frame numbers of their steps into a Probe, and the fixture records start and end
 * events with their frames. A task starts one frame after Start is called, and the test world runs
 * 60 frames a second, which gives the expected numbers. The later tests take the host object away
 * while a task is running.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/TaskManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;
namespace Wait = engine::Wait;
using TaskState = TaskManager::TaskState;

// Where a sequence writes the frames its steps run in; it also starts the routines a sequence waits on.
struct Probe {
    std::vector<int> frames;
    engine::Behaviour* owner = nullptr;

    void Mark() { frames.push_back(Time::frameCount()); }
};

class Owner : public engine::Behaviour {};

Routine Pause(float seconds) {
    co_yield Wait::Seconds(seconds);
}

// With F as the frame of the first mark, the others fall at F + 1, F + 7 and F + 22 at normal
// speed, since 0.1 s is 6 frames and 0.25 s is 15.
Routine FramesAndSeconds(Probe* p) {
    p->Mark();
    co_yield Wait::NextFrame;
    p->Mark();
    co_yield Wait::Seconds(0.1f);
    p->Mark();
    co_yield Wait::Seconds(0.25f);
    p->Mark();
}

// Waits on another routine in its middle and ends on a wait, so the caller cannot go on in the
// frame of the last mark. Both are places where a task could lose or gain a frame.
Routine Inner(Probe* p) {
    p->Mark();
    co_yield Wait::Seconds(0.05f);
    p->Mark();
    co_yield Pause(0.1f);
    p->Mark();
    co_yield Wait::NextFrame;
}

// Runs the inner sequence twice, which checks the return to the outer one and the entry into a new
// inner one straight after it.
Routine Nested(Probe* p) {
    co_yield Wait::NextFrame;
    co_yield Inner(p);
    p->Mark();
    co_yield Inner(p);
    p->Mark();
}

Routine Conditions(Probe* p) {
    const int start = Time::frameCount();
    co_yield Wait::Until([] { return true; });  // already true: the step goes on
    p->Mark();
    // Holds until three frames after the start, and the While below lets go at the seventh, where
    // its condition first turns false.
    co_yield Wait::Until([start] { return Time::frameCount() >= start + 3; });
    p->Mark();
    co_yield Wait::While([start] { return Time::frameCount() < start + 7; });
    p->Mark();
}

// Passes through waits that end at different points of a frame. Two end-of-frame waits follow each
// other to check that the second is waited for as well.
Routine Phases(Probe* p) {
    co_yield Wait::FixedStep;
    p->Mark();
    co_yield Wait::EndOfFrame;
    p->Mark();
    co_yield Wait::EndOfFrame;
    p->Mark();
    co_yield Wait::RealSeconds(0.1f);
    p->Mark();
}

Routine OtherRoutine(Probe* p) {
    co_yield Wait::NextFrame;
    // Waits on a routine that the owner has already started, and after it on a scene load, so the
    // task has to hand both kinds of wait on to the engine. The owner must be set in the Probe.
    co_yield p->owner->StartRoutine(Pause(0.2f));
    p->Mark();
    co_yield engine::World::Current().scenes().LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
    p->Mark();
}

Routine NoStep(Probe*) {
    // This statement is what makes the function a coroutine; it ends at its first resume without
    // having waited.
    co_return;
}

class TaskHost : public engine::testing::WorldTest {
protected:
    void SetUp() override { owner = GameObject::Create("Owner")->AddComponent<Owner>(); }

    static std::string At(const char* what, int frame) {
        return std::string(what) + " @" + std::to_string(frame);
    }
    // Writes the task's events into `events`, with the frame they came in.
    void Listen(TaskState& task) {
        task.OnStartEvent.Subscribe(engine::Delegate<void()>::FromCallable(
            [this] { events.push_back(At("start", Time::frameCount())); }));
        task.OnFinishedEvent.Subscribe(engine::Delegate<void(bool)>::FromCallable([this](bool stopped) {
            events.push_back(At(stopped ? "stopped" : "finished", Time::frameCount()));
        }));
    }

    Owner* owner = nullptr;
    std::vector<std::string> events;
};

struct SequenceCase {
    const char* name;
    Routine (*sequence)(Probe*);
    float timeScale;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts a routine on its owner from the frame loop's routine phase, where a task's first step runs.
class Launcher : public engine::Behaviour {
public:
    Routine Launch(Routine (*sequence)(Probe*), Probe* probe) {
        // A task runs its first step one frame after Start. Waiting the same one frame here lets
        // the plain routine make its first mark in the same frame as the task.
        co_yield Wait::NextFrame;
        StartRoutine(sequence(probe));
    }
};

class TaskTiming : public TaskHost, public ::testing::WithParamInterface<SequenceCase> {
protected:
    void SetUp() override {
        // The base creates the owner, which the Probes are given. The scene registered after it is
        // the one OtherRoutine loads.
        TaskHost::SetUp();
        world().scenes().Register("Extra", [](engine::Scene&) {});
    }
};

TEST_P(TaskTiming, TakesTheFramesOfTheSameSequenceRunAsARoutine) {
    Time::SetTimeScale(GetParam().timeScale);
    Probe asRoutine{{}, owner};
    Probe asTask{{}, owner};
    auto* launcher = GameObject::Create("Launcher")->AddComponent<Launcher>();
    launcher->StartRoutine(launcher->Launch(GetParam().sequence, &asRoutine));
    TaskState task(GetParam().sequence(&asTask));
    task.Start();

    ASSERT_TRUE(StepUntil([&] { return !task.Running(); }));
    // Two further frames let the plain routine write marks that come later than the task's, so a
    // task that ended too early shows up as a difference.
    StepFrames(2);
    // Guards the comparison below, which two empty lists would also pass.
    EXPECT_FALSE(asTask.frames.empty());
    EXPECT_EQ(asTask.frames, asRoutine.frames);
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// The generated names are plain numbers because GoogleTest does not accept spaces or commas in a
// test name. The readable name is printed with a failure.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TaskTiming,
    ::testing::Values(SequenceCase{"next frame and seconds", &FramesAndSeconds, 1.0f},
                      SequenceCase{"seconds at half speed", &FramesAndSeconds, 0.5f},
                      SequenceCase{"nested sequences", &Nested, 1.0f},
                      SequenceCase{"conditions", &Conditions, 1.0f},
                      SequenceCase{"fixed step, end of frame and real seconds at half speed", &Phases, 0.5f},
                      SequenceCase{"another routine and an operation", &OtherRoutine, 1.0f}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(TaskHost, StartsAndEndsTogetherOneFrameLaterWhenTheSequenceHasNoStep) {
    Probe probe;
    // Has no sequence at all. Start still marks it as running at once, and both events come in the
    // next frame, the same as for a sequence without a wait.
    TaskState task;
    Listen(task);
    const int frame = Time::frameCount();
    task.Start();
    EXPECT_TRUE(task.Running());
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{At("start", frame + 1), At("finished", frame + 1)}));
    EXPECT_FALSE(task.Running());

    events.clear();
    task.SetCoroutine(NoStep(&probe));
    task.Start();
    StepFrames(1);
    // Started at frame + 2, so it begins at frame + 3 and ends 1 + 6 + 15 = 22 frames later, at
    // frame + 25.
    task.SetCoroutine(FramesAndSeconds(&probe));
    task.Start();
    ASSERT_TRUE(StepUntil([&] { return !task.Running(); }));
    EXPECT_EQ(events, (std::vector<std::string>{At("start", frame + 2), At("finished", frame + 2),
                                                At("start", frame + 3), At("finished", frame + 25)}));
    EXPECT_EQ(probe.frames.size(), 4u);
}

// A task made by the host runs its sequence as one made directly does, and can be started again.
TEST_F(TaskHost, ATaskTheHostCreatesRunsItsSequenceAndStartsAgain) {
    Probe probe;
    // The caller owns the returned task, which does not run until Start is called.
    const std::unique_ptr<TaskState> task = TaskManager::CreateTask(FramesAndSeconds(&probe));
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->Running());
    Listen(*task);
    task->Start();
    ASSERT_TRUE(StepUntil([&] { return !task->Running(); }));
    EXPECT_EQ(probe.frames.size(), 4u);
    task->SetCoroutine(NoStep(&probe));
    task->Start();
    StepFrames(1);
    // Two runs give a start and an end each, so the subscriptions made before the first run also
    // served the second.
    EXPECT_EQ(events.size(), 4u) << testing::PrintToString(events);
    EXPECT_EQ(events.back().rfind("finished", 0), 0u);
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(TaskHost, RefusesToStartOrTakeANewSequenceWhileRunning) {
    Probe first, second;
    TaskState task(FramesAndSeconds(&first));
    task.Start();
    // Both calls are refused while the task runs: the second Start and the new sequence log one
    // error each, in this order, and the first sequence goes on undisturbed.
    task.Start();
    task.SetCoroutine(FramesAndSeconds(&second));
    ASSERT_TRUE(StepUntil([&] { return !task.Running(); }));
    // More frames than the 22 the second sequence would need, so it would show its marks if it had
    // been queued and not dropped.
    StepFrames(30);
    EXPECT_EQ(first.frames.size(), 4u);
    EXPECT_TRUE(second.frames.empty());
    EXPECT_EQ(logs().Lines(), (std::vector<std::string>{"error: task is running??", "error: error"}));
}

Routine MarkWaitMark(Probe* p) {
    p->Mark();
    co_yield Wait::Seconds(0.5f);
    p->Mark();
}

Routine WaitLong(Probe* p) {
    p->Mark();
    co_yield Wait::Seconds(10.0f);
    p->Mark();
}

// Frames counted from Start; the sequence marks, waits 0.5 s (30 frames), marks again.
TEST_F(TaskHost, APauseHoldsTheNextStepButNotTheWait) {
    struct Case {
        const char* name;
        int pauseBefore;
        int unpauseBefore;  // 0 for never
        std::vector<int> marks;
    };
    // In the first row the wait ends at 31 but the pause holds the second mark until 40. In the
    // second the pause is over by 20, and the mark still comes at 31 because the wait ran on. In
    // the third the first step is held until 10, and its 30 frames count from there.
    const Case cases[] = {
        {"paused during the wait, unpaused after it", 5, 40, {1, 40}},
        {"unpaused before the wait ends", 5, 20, {1, 31}},
        {"paused before the first step", 1, 10, {10, 40}},
        {"never unpaused", 5, 0, {1}},
    };
    for (const Case& c : cases) {
        Probe probe;
        TaskState task(MarkWaitMark(&probe));
        const int start = Time::frameCount();
        task.Start();
        for (int frame = 1; frame <= 60; ++frame) {
            // Applied before the frame is stepped, so an unpause with the number 40 already counts
            // for the step in frame 40.
            if (frame == c.pauseBefore) task.Pause();
            if (frame == c.unpauseBefore) task.Unpause();
            StepFrames(1);
        }
        for (int& mark : probe.frames)
            mark -= start;
        EXPECT_EQ(probe.frames, c.marks) << c.name;
        // The 60 frames are enough for each row that is unpaused. The remaining one must still be
        // both running and paused, not quietly finished.
        EXPECT_EQ(task.Running(), c.unpauseBefore == 0) << c.name;
        EXPECT_EQ(task.Paused(), c.unpauseBefore == 0) << c.name;
    }
}

TEST_F(TaskHost, AStoppedTaskReportsItAndARestartIsNotStopped) {
    Probe probe;
    TaskState task(MarkWaitMark(&probe));
    Listen(task);
    const int start = Time::frameCount();
    task.Start();
    StepFrames(5);
    task.Stop();
    // The task counts as ended at once, while its stopped event waits for the 0.5 s wait already
    // under way, until start + 31. The second mark is never made.
    EXPECT_FALSE(task.Running());
    StepFrames(30);  // the wrapper ends when the wait it forwarded is over
    // By now 35 frames have passed, so the new run begins at start + 36 and ends 30 frames later
    // at start + 66.
    task.SetCoroutine(MarkWaitMark(&probe));
    task.Start();
    StepFrames(31);
    EXPECT_EQ(events, (std::vector<std::string>{At("start", start + 1), At("stopped", start + 31),
                                                At("start", start + 36), At("finished", start + 66)}));
    EXPECT_EQ(probe.frames, (std::vector<int>{start + 1, start + 36, start + 66}));
}

// Started again before the stopped run's wrapper came back: that run ends at once, and only the new
// sequence goes on.
TEST_F(TaskHost, ARestartRightAfterAStopEndsTheOldRunFirst) {
    Probe first, second;
    TaskState task(WaitLong(&first));
    Listen(task);
    const int start = Time::frameCount();
    task.Start();
    StepFrames(5);
    task.Stop();
    // Accepted because Stop has already cleared the running state, although the old run is still
    // inside its 10 s wait.
    task.SetCoroutine(MarkWaitMark(&second));
    task.Start();
    // Goes past the 600 frames of the old wait, so a leftover of the first run would have had time
    // to make its second mark. Its stopped event comes with the restart at start + 5, not at the
    // end of that wait.
    StepFrames(700);
    EXPECT_EQ(events, (std::vector<std::string>{At("start", start + 1), At("stopped", start + 5),
                                                At("start", start + 6), At("finished", start + 36)}));
    EXPECT_EQ(first.frames, std::vector<int>{start + 1});
    EXPECT_EQ(second.frames, (std::vector<int>{start + 6, start + 36}));
}

class HostScenes : public TaskHost {
protected:
    void SetUp() override {
        TaskHost::SetUp();
        for (const char* scene : {"Play", "Menu"})
            world().scenes().Register(scene, [](engine::Scene&) {});
        // Loaded before a task is started, so that the host made on demand belongs to a scene that
        // can be unloaded.
        ASSERT_TRUE(LoadScene("Play"));
    }
};

// Without the report the owner would wait for ever, and its task would stay running and refuse a restart.
TEST_F(HostScenes, ATaskWhoseHostGoesReportsItsEndAndRunsAgainOnANewHost) {
    struct Case {
        const char* name;
        void (*end)(HostScenes&, TaskManager*);
    };
    const Case cases[] = {
        {"its scene unloads", [](HostScenes& t, TaskManager*) { ASSERT_TRUE(t.LoadScene("Menu")); }},
        {"its object is destroyed",
         [](HostScenes& t, TaskManager* host) {
             engine::Object::Destroy(host->gameObject());
             t.StepFrames(1);
         }},
        {"its object is deactivated",
         [](HostScenes&, TaskManager* host) { host->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        TaskState task(WaitLong(&probe));
        Listen(task);
        // The list is shared by the cases, and the checks below count this case's events from
        // zero.
        events.clear();
        task.Start();
        StepFrames(3);
        TaskManager* host = TaskManager::Instance();
        ASSERT_EQ(host->gameObject()->name(), "TaskManager");
        // Kept as a number because the host may be gone when it is compared, and a new object
        // could be given the same address.
        const int hostId = host->GetInstanceID();
        c.end(*this, host);
        // The end must already be reported when the action returns. For the deactivated host that
        // means without a single frame in between.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1].rfind("stopped", 0), 0u);
        EXPECT_FALSE(task.Running());

        task.SetCoroutine(MarkWaitMark(&probe));
        task.Start();
        // The restart must not use the old host. This includes the deactivated one, whose object
        // still exists.
        EXPECT_NE(TaskManager::Instance()->GetInstanceID(), hostId);
        ASSERT_TRUE(StepUntil([&] { return !task.Running(); }));
        EXPECT_EQ(events.back().rfind("finished", 0), 0u);
        // One mark from the interrupted sequence and two from the one that replaced it.
        EXPECT_EQ(probe.frames.size(), 3u);
    }
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(TaskHost, ADestroyedTaskIsNeverResumedAndTheHostGoesOn) {
    Probe gone, kept;
    auto doomed = std::make_unique<TaskState>(MarkWaitMark(&gone));
    Listen(*doomed);
    TaskState other(MarkWaitMark(&kept));
    doomed->Start();
    other.Start();
    StepFrames(5);
    // Destroyed in the middle of its 30-frame wait. The 40 frames after it go past the end of that
    // wait, where the second mark would have been made. The other task, on the same host, makes
    // both of its marks.
    doomed.reset();
    StepFrames(40);
    EXPECT_EQ(gone.frames.size(), 1u);
    EXPECT_EQ(kept.frames.size(), 2u);
    // Destroying a task raises no stopped event, unlike Stop or the loss of its host.
    EXPECT_EQ(events.size(), 1u);  // its start only
}

TEST_F(TaskHost, InstanceIsTheOneHostFoundOrMade) {
    auto* placed = GameObject::Create("Services")->AddComponent<TaskManager>();
    // The host placed in the scene is taken even though its object has another name, and the count
    // below shows that no second one was made.
    EXPECT_EQ(TaskManager::Instance(), placed);
    EXPECT_EQ(TaskManager::Instance(), placed);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TaskManager>().size(), 1u);
}

}  // namespace
}  // namespace KelvoGame
