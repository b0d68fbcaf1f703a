#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Accumulated float time drifts by a few ulps a frame; without slack a 0.1 s wait would
// sometimes take 7 frames at 60 fps instead of 6.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    auto state = std::make_shared<RoutineHandle::State>();
    auto entry = std::make_unique<Entry>(Entry{std::move(routine), owner, state});
    ++m_running;
    Resume(*entry);
    --m_running;
    if (state->running) m_entries.push_back(std::move(entry));
    Sweep();
    return RoutineHandle(std::move(state));
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.m_state) handle.m_state->running = false;
    Sweep();
}

void RoutineScheduler::StopOwner(const void* owner) {
    for (auto& e : m_entries)
        if (e->owner == owner) e->state->running = false;
    Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& e : m_entries)
        e->state->running = false;
    Sweep();
}

void RoutineScheduler::RunFixedStep() {
    Run(Phase::Fixed);
}
void RoutineScheduler::RunFrame() {
    Run(Phase::Frame);
}
void RoutineScheduler::RunEndOfFrame() {
    Run(Phase::EndOfFrame);
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->state->running; }));
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.routine.Step()) {
        Park(entry);
    } else {
        entry.state->running = false;
    }
}

void RoutineScheduler::Park(Entry& entry) {
    const WaitFor& w = entry.routine.Current();
    Phase phase = std::holds_alternative<Wait::FixedStepT>(w)    ? Phase::Fixed
                  : std::holds_alternative<Wait::EndOfFrameT>(w) ? Phase::EndOfFrame
                                                                 : Phase::Frame;
    // Frame waits count frames, not runs of the phase: a routine that parks during a frame's Update,
    // or in that frame's routine phase, resumes in the next frame's routine phase, never in this one.
    entry.parkedAt = phase == Phase::Frame ? Time::frameCount() : m_ticks[static_cast<int>(phase)];
    if (auto* s = std::get_if<Wait::Seconds>(&w)) entry.resumeAt = Time::time() + s->seconds;
    if (auto* s = std::get_if<Wait::RealSeconds>(&w)) entry.resumeAt = Time::unscaledTime() + s->seconds;
}

bool RoutineScheduler::ReadyIn(Phase phase, const Entry& entry) const {
    if (!entry.state->running) return false;
    const long now = phase == Phase::Frame ? Time::frameCount() : m_ticks[static_cast<int>(phase)];
    if (entry.parkedAt >= now) return false;
    const WaitFor& w = entry.routine.Current();
    switch (phase) {
        case Phase::Fixed:
            return std::holds_alternative<Wait::FixedStepT>(w);
        case Phase::EndOfFrame:
            return std::holds_alternative<Wait::EndOfFrameT>(w);
        case Phase::Frame:
            break;
    }
    return std::visit(
        [&](const auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, Wait::FixedStepT> || std::is_same_v<W, Wait::EndOfFrameT>) {
                return false;
            } else if constexpr (std::is_same_v<W, Wait::Seconds>) {
                return Time::time() + kTimeTolerance >= entry.resumeAt;
            } else if constexpr (std::is_same_v<W, Wait::RealSeconds>) {
                return Time::unscaledTime() + kTimeTolerance >= entry.resumeAt;
            } else if constexpr (std::is_same_v<W, Wait::Until>) {
                return wait.predicate();
            } else if constexpr (std::is_same_v<W, Wait::While>) {
                return !wait.predicate();
            } else if constexpr (std::is_same_v<W, AsyncOperationPtr>) {
                return !wait || wait->isDone();
            } else if constexpr (std::is_same_v<W, RoutineHandle>) {
                return !wait.IsRunning();
            } else {
                return true;  // NextFrame, or a routine that has not yielded
            }
        },
        w);
}

void RoutineScheduler::Run(Phase phase) {
    ++m_ticks[static_cast<int>(phase)];
    ++m_running;
    // Routines started during the run are appended and wait for a later tick.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (ReadyIn(phase, entry)) Resume(entry);
    }
    --m_running;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine may stop itself or others while it runs; its frame is freed only once no step is running.
    if (m_running > 0) return;
    auto running = [](const auto& e) { return e->state->running; };
    auto kept = std::find_if_not(m_entries.begin(), m_entries.end(), running);
    if (kept == m_entries.end()) return;
    // The running keep their order, the finished go to the doomed list in theirs. The list is the kept
    // one, taken out while in use: a destructor that sweeps again finds it empty.
    std::vector<std::unique_ptr<Entry>> doomed = std::move(m_doomed);
    for (auto it = kept; it != m_entries.end(); ++it) {
        if (running(*it)) {
            *kept++ = std::move(*it);
        } else {
            doomed.push_back(std::move(*it));
        }
    }
    m_entries.erase(kept, m_entries.end());
    // Freed after the list is consistent again: a frame's destructors may stop other routines.
    doomed.clear();
    if (doomed.capacity() > m_doomed.capacity()) m_doomed.swap(doomed);
}

}  // namespace engine
