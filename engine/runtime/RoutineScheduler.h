#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

// Runs the world's routines in the frame phases their waits name. Each routine has an owner
// (a Behaviour, or null): when the owner is deactivated or destroyed, StopOwner ends its routines.
class RoutineScheduler {
public:
    // Runs the first step at once, inside the call; the handle reads not running if it already ended.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(const RoutineHandle& handle);
    void StopOwner(const void* owner);
    void StopAll();

    // Frame phases, called by the world in its documented order.
    void RunFixedStep();   // Wait::FixedStep
    void RunFrame();       // next frame, seconds, real seconds, predicates, operations, other routines
    void RunEndOfFrame();  // Wait::EndOfFrame

    std::size_t Count() const;

private:
    enum class Phase { Fixed, Frame, EndOfFrame };
    struct Entry {
        Routine routine;
        const void* owner = nullptr;
        std::shared_ptr<RoutineHandle::State> state;
        long parkedAt = 0;      // the phase tick when it yielded: it resumes in a later tick
        float resumeAt = 0.0f;  // for timed waits, on the clock the wait names
    };

    void Park(Entry& entry);
    bool ReadyIn(Phase phase, const Entry& entry) const;
    void Run(Phase phase);
    void Resume(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<Entry>> m_doomed;  // empty; kept for its room
    long m_ticks[3] = {0, 0, 0};
    int m_running = 0;  // nesting of Run(); finished entries are swept when it is back to 0
};

}  // namespace engine
