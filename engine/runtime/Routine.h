#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <variant>

#include "engine/runtime/AsyncOperation.h"

namespace engine {

class Routine;

// A handle to a routine started on the scheduler; it reads as not running once the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return m_state && m_state->running; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const { return m_state == o.m_state; }

private:
    friend class RoutineScheduler;
    struct State {
        bool running = true;
    };
    explicit RoutineHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// What a routine waits for when it yields.
namespace Wait {
struct NextFrameT {};
struct FixedStepT {};
struct EndOfFrameT {};
inline constexpr NextFrameT NextFrame{};
inline constexpr FixedStepT FixedStep{};
inline constexpr EndOfFrameT EndOfFrame{};
struct Seconds {  // scaled time
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
struct RealSeconds {  // unscaled time
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
struct Until {  // resumes once the predicate is true; tested at once, then once a frame
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct While {  // resumes once the predicate is false; tested at once, then once a frame
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
}  // namespace Wait

// The wait a routine is parked on. `std::monostate` means it has not yielded (or has finished).
using WaitFor =
    std::variant<std::monostate, Wait::NextFrameT, Wait::FixedStepT, Wait::EndOfFrameT, Wait::Seconds,
                 Wait::RealSeconds, Wait::Until, Wait::While, AsyncOperationPtr, RoutineHandle>;

// A step sequence: a C++20 coroutine that co_yields waits. Yielding another Routine runs it inline,
// to its end, before this one goes on. A Routine is move-only and owns its coroutine frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs until the next wait that is not already satisfied; false once the routine has finished.
    // Waits on predicates are tested here; time and frame waits are the caller's to honour.
    bool Step();
    bool Done() const;
    bool Valid() const { return static_cast<bool>(m_handle); }
    // The wait of the innermost running routine (the nested one, when one runs inline).
    const WaitFor& Current() const;

    struct promise_type {
        WaitFor wait;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        template <typename W>
        std::suspend_always yield_value(W w) {
            wait = std::move(w);
            return {};
        }
        std::suspend_always yield_value(Routine nested);
    };

private:
    explicit Routine(Handle h) : m_handle(h) {}
    // True when the current wait of this frame (not a nested one) is satisfied without waiting.
    bool WaitSatisfiedNow() const;

    Handle m_handle;
};

}  // namespace engine
