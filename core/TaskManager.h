#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// The host of tasks: step sequences that others start, pause and stop from outside and whose start
// and end they hear about. The level's start, win and lose sequences run here, one at a time.
class TaskManager : public engine::Behaviour {
public:
    // One task. Its sequence is driven on the host one step at a time, and every wait it yields,
    // nested sequences included, is passed on to the frame loop, so it takes the frames it would take
    // as a routine of its own.
    class TaskState {
    public:
        explicit TaskState(engine::Routine sequence = {});
        TaskState(const TaskState&) = delete;
        TaskState& operator=(const TaskState&) = delete;
        // The sequence usually belongs to the owner of the task: it is never resumed after this, and
        // no event is raised any more.
        ~TaskState();

        // Refused with an error while running: the running sequence is kept.
        void SetCoroutine(engine::Routine sequence);
        // Running at once; one frame later the start event, then the first step of the sequence.
        void Start();
        void Pause() { m_paused = true; }
        void Unpause() { m_paused = false; }
        // The host ends the task, with the finish event, at its next resumption.
        void Stop();

        bool Running() const { return m_running; }
        bool Paused() const { return m_paused; }

        engine::Event<> OnStartEvent;
        engine::Event<bool> OnFinishedEvent;  // true when the task was stopped or its host went away

    private:
        friend class TaskManager;

        engine::Routine m_sequence;
        bool m_running = false;
        bool m_paused = false;
        bool m_stopped = false;
        unsigned m_run = 0;  // counts the starts, so a run cut short never touches the next one
        engine::Ref<TaskManager> m_host;
        engine::RoutineHandle m_wrapper;
    };

    // The remembered host while it is alive and active, else the first one in the loaded scenes, else a
    // new one on an object of its own in the active scene. A host that goes is replaced on the next read.
    static TaskManager* Instance();
    // A new idle task for the sequence, owned by the caller, as the TaskState constructor makes it.
    static std::unique_ptr<TaskState> CreateTask(engine::Routine sequence = {});

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Static, holding the host by Ref: a step of the sequence may destroy the host it runs on.
    static engine::Routine Run(engine::Ref<TaskManager> host, TaskState* task, unsigned run);
    // False once the task was destroyed, restarted or cut off by a step or a handler of this run.
    static bool IsCurrentRun(const engine::Ref<TaskManager>& host, const TaskState* task, unsigned run);
    bool Hosts(const TaskState* task) const;
    void Adopt(TaskState& task);
    void Release(const TaskState& task);
    // Ends the tasks whose wrapper the frame loop stopped with this host (deactivated or destroyed):
    // their owners would otherwise wait for ever for a finish, and could never start them again.
    void EndCutTasks();
    // Leaves the task idle and raises its finish event.
    static void Finish(TaskState& task, bool stopped);

    std::vector<TaskState*> m_tasks;  // the tasks whose wrapper runs here

    static inline engine::Ref<TaskManager> singleton;
};

}  // namespace KelvoGame
