/*
 * Drives a coroutine from one unsatisfied wait to the next. A yield stores either a wait or a
 * nested routine in the promise; Step resumes the frame, then reads what was stored to decide
 * whether to go on or return. A nested child is stepped first and freed once it ends.
 */
#include "engine/runtime/Routine.h"

#include <exception>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {

Routine::Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, nullptr)) {}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::Done() const {
    return !m_handle || m_handle.done();
}

const WaitFor& Routine::Current() const {
    static const WaitFor none;
    if (Done()) return none;
    const promise_type& p = m_handle.promise();
    return p.child ? p.child->Current() : p.wait;
}

bool Routine::WaitSatisfiedNow() const {
    const WaitFor& w = m_handle.promise().wait;
    if (std::holds_alternative<std::monostate>(w)) return true;
    if (auto* until = std::get_if<Wait::Until>(&w)) return until->predicate();
    if (auto* whileWait = std::get_if<Wait::While>(&w)) return !whileWait->predicate();
    if (auto* op = std::get_if<AsyncOperationPtr>(&w)) return !*op || (*op)->isDone();
    if (auto* handle = std::get_if<RoutineHandle>(&w)) return !handle->IsRunning();
    // Time and frame waits end up here, so Step hands them to the caller.
    return false;
}

bool Routine::Step() {
    if (Done()) return false;
    promise_type& p = m_handle.promise();
    // A nested routine runs to its end before this one goes on.
    if (p.child) {
        if (p.child->Step()) return true;
        p.child.reset();
    }
    for (;;) {
        p.wait = std::monostate{};
        m_handle.resume();
        if (m_handle.done()) return false;
        if (p.child) {
            if (p.child->Step()) return true;
            p.child.reset();
            // A child that ends in its first step costs no frame: the parent resumes in this same
            // call.
            continue;
        }
        // An Until that is already true loops straight on; a Seconds wait returns true.
        if (!WaitSatisfiedNow()) return true;
    }
}

void Routine::promise_type::unhandled_exception() {
    // A failing step ends its routine; the rest of the game goes on.
    try {
        // Rethrown to learn its type; returning normally then leads to the final suspend, so
        // Done() turns true.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine failed: ", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) {
    wait = std::monostate{};
    child = std::make_unique<Routine>(std::move(nested));
    return {};
}

}  // namespace engine
