/*
 * Drives step sequences, each through a wrapper routine on a host object. Start hands the task to
 * the host, Run raises the start event and steps the sequence, and Finish takes the task off the
 * host's list before raising the finish event. Callers own the tasks and the list holds plain
 * pointers, so a task leaves it on destruction, and after a handler or step Run reads the task
 * only if it is still listed.
 */
#include "core/TaskManager.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame {

TaskManager::TaskState::TaskState(engine::Routine sequence) : m_sequence(std::move(sequence)) {}

TaskManager::TaskState::~TaskState() {
    if (TaskManager* host = m_host.get()) {
        host->Release(*this);
        host->StopRoutine(m_wrapper);
    }
}

void TaskManager::TaskState::SetCoroutine(engine::Routine sequence) {
    if (m_running) {
        engine::Log::Error("error");
        return;
    }
    m_sequence = std::move(sequence);
}

void TaskManager::TaskState::Start() {
    if (m_running) {
        engine::Log::Error("task is running??");
        return;
    }
    // A stopped run whose wrapper has not resumed yet ends now: two wrappers must never drive one task.
    if (TaskManager* previous = m_host.get()) {
        previous->StopRoutine(m_wrapper);
        // After Stop and Start in the same frame, the old run's finish event is raised here with
        // true, before the new run begins.
        Finish(*this, m_stopped);
        if (m_running) return;  // its finish handler started the task again
    }
    m_running = true;
    // Without this a task stopped once would report itself stopped at every later finish.
    m_stopped = false;
    Instance()->Adopt(*this);
}

void TaskManager::TaskState::Stop() {
    m_stopped = true;
    m_running = false;
}

std::unique_ptr<TaskManager::TaskState> TaskManager::CreateTask(engine::Routine sequence) {
    return std::make_unique<TaskState>(std::move(sequence));
}

TaskManager* TaskManager::Instance() {
    if (singleton && singleton->gameObject()->activeInHierarchy()) return singleton.get();
    TaskManager* host = FindObjectOfType<TaskManager>();
    if (!host) host = engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    singleton = host;
    return host;
}

void TaskManager::Awake() {
    if (!singleton) singleton = this;
}

void TaskManager::OnDisable() {
    EndCutTasks();
}

void TaskManager::OnDestroy() {
    EndCutTasks();
}

engine::Routine TaskManager::Run(engine::Ref<TaskManager> host, TaskState* task, unsigned run) {
    co_yield engine::Wait::NextFrame;
    task->OnStartEvent.Raise();
    if (!IsCurrentRun(host, task, run)) co_return;
    // Moved into this routine because a step may destroy the task while the sequence is still
    // executing.
    engine::Routine sequence = std::move(task->m_sequence);
    while (task->m_running) {
        if (task->m_paused) {
            co_yield engine::Wait::NextFrame;
            continue;
        }
        const bool waits = sequence.Step();
        if (!IsCurrentRun(host, task, run)) co_return;
        if (!waits) break;
        co_yield sequence.Current();
    }
    Finish(*task, task->m_stopped);
}

bool TaskManager::IsCurrentRun(const engine::Ref<TaskManager>& host, const TaskState* task, unsigned run) {
    // The order matters: the list lookup only compares pointers, so m_run is read from a live
    // task. If run 1 was cut and the task restarted as run 2, the old wrapper sees 1 against 2 and
    // leaves.
    return host && host->Hosts(task) && task->m_run == run;
}

bool TaskManager::Hosts(const TaskState* task) const {
    return std::find(m_tasks.begin(), m_tasks.end(), task) != m_tasks.end();
}

void TaskManager::Adopt(TaskState& task) {
    task.m_host = this;
    m_tasks.push_back(&task);
    task.m_wrapper = StartRoutine(Run(engine::Ref<TaskManager>(this), &task, ++task.m_run));
}

void TaskManager::Release(const TaskState& task) {
    std::erase(m_tasks, &task);
}

void TaskManager::EndCutTasks() {
    // Collected first, because Finish erases from m_tasks and would upset a loop over it.
    std::vector<TaskState*> cut;
    for (TaskState* task : m_tasks)
        if (!task->m_wrapper.IsRunning()) cut.push_back(task);
    // A finish handler may destroy another of these tasks.
    for (TaskState* task : cut)
        if (Hosts(task)) Finish(*task, true);
}

void TaskManager::Finish(TaskState& task, bool stopped) {
    if (TaskManager* host = task.m_host.get()) host->Release(task);
    task.m_host = nullptr;
    task.m_wrapper = {};
    task.m_running = false;
    task.m_stopped = stopped;
    // Raised last: the handler sees an idle task that it may start again or destroy, so nothing
    // touches the task afterwards.
    task.OnFinishedEvent.Raise(stopped);
}

}  // namespace KelvoGame
