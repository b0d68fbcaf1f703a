/*
 * Switches a target object on or off after a delay, with at most one change pending. Both public
 * calls go through ChangeWithDelay, which settles a new request against the pending one before
 * starting the Delay routine.
 */
#include "core/ObjectEnabler.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace KelvoGame {
namespace {

// The time left shrinks by float frame times; without slack a 0.5 s delay would now and then take a
// frame more than 30 at 60 fps.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void ObjectEnabler::EnableWithDelay(float delay) {
    ChangeWithDelay(true, delay);
}

void ObjectEnabler::DisableWithDelay(float delay) {
    ChangeWithDelay(false, delay);
}

void ObjectEnabler::ChangeWithDelay(bool active, float delay) {
    if (!m_targetObject) {
        engine::Log::Error("ObjectEnabler: '", name(), "' has no target object");
        return;
    }
    // Already in the wanted state, so a pending change could only be the opposite one; the newer
    // request calls it off.
    if (m_targetObject->activeSelf() == active) {
        Cancel();
        m_currentDelayLeft = 0.0f;
        return;
    }
    if (IsRunning()) {
        Cancel();
        if (m_isEnabling == active) {
            // A repeated request can lengthen the wait but not shorten it: with 0.5 s left, asking
            // for 0.2 s still waits 0.5 s.
            delay = std::max(delay, m_currentDelayLeft);
        } else {
            m_currentDelayLeft = 0.0f;
        }
    }
    if (delay <= 0.0f) {
        m_targetObject->SetActive(active);
        return;
    }
    m_isEnabling = active;
    m_delayRoutine = StartRoutine(Delay(active, delay));
}

void ObjectEnabler::Cancel() {
    if (IsRunning()) StopRoutine(m_delayRoutine);
}

engine::Routine ObjectEnabler::Delay(bool active, float delay) {
    m_currentDelayLeft = delay;
    while (m_currentDelayLeft > kTimeTolerance) {
        m_currentDelayLeft -= engine::Time::deltaTime();
        co_yield engine::Wait::NextFrame;
    }
    if (m_targetObject) m_targetObject->SetActive(active);
}

}  // namespace KelvoGame
