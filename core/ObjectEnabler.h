#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// Shows or hides a target object after a delay of scaled time. A new request meets a pending one:
// a show after a show waits for the longer of the two, a request of the other kind cancels the
// pending one, and a request for the state the target already has only cancels.
class ObjectEnabler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_targetObject;  // set by the scene, or by the owner before use

    void EnableWithDelay(float delay);
    void DisableWithDelay(float delay);

    // A delayed change has been started and not cancelled (of either kind, a show, a hide).
    bool IsRunning() const { return m_delayRoutine.IsRunning(); }
    bool IsEnabling() const { return IsRunning() && m_isEnabling; }
    bool IsDisabling() const { return IsRunning() && !m_isEnabling; }

private:
    void ChangeWithDelay(bool active, float delay);
    void Cancel();
    engine::Routine Delay(bool active, float delay);

    engine::RoutineHandle m_delayRoutine;
    bool m_isEnabling = false;
    float m_currentDelayLeft = 0.0f;  // seconds
};

}  // namespace KelvoGame
