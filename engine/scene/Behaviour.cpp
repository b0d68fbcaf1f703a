#include "engine/scene/Behaviour.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

void Behaviour::FixedUpdate() {
    World::Current().behaviours().LeavePhase(*this, BehaviourList::Phase::FixedUpdate);
}

void Behaviour::Update() {
    World::Current().behaviours().LeavePhase(*this, BehaviourList::Phase::Update);
}

void Behaviour::LateUpdate() {
    World::Current().behaviours().LeavePhase(*this, BehaviourList::Phase::LateUpdate);
}

void Behaviour::OnTriggerEnter2D(Collider2D*) {
    m_deafTo |= kTriggerEnter;
}

void Behaviour::OnTriggerExit2D(Collider2D*) {
    m_deafTo |= kTriggerExit;
}

void Behaviour::OnCollisionEnter2D(const Collision2D&) {
    m_deafTo |= kCollisionEnter;
}

void Behaviour::OnCollisionStay2D(const Collision2D&) {
    m_deafTo |= kCollisionStay;
}

void Behaviour::OnCollisionExit2D(const Collision2D&) {
    m_deafTo |= kCollisionExit;
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!m_awoken) return;  // Awake has not run: the object was never active, nothing to tell
    if (enabled) {
        Activate();
    } else {
        Disable();
    }
}

void Behaviour::DisableLater() {
    World::Current().objects().DisableLater(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("StartRoutine: the game object '", name(), "' is inactive");
        return {};
    }
    m_hasStartedRoutines = true;
    return World::Current().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    World::Current().routines().StopOwner(this);
}

void Behaviour::Activate() {
    if (!gameObject()->activeInHierarchy()) return;
    Ref<Behaviour> self(this);  // a hook may destroy its own object
    if (!m_awoken) {
        m_awoken = true;
        Awake();
        if (!self || !gameObject()->activeInHierarchy()) return;
    }
    if (!m_enabled || m_onEnableCalled) return;
    m_onEnableCalled = true;
    OnEnable();
    if (self && !m_started) World::Current().behaviours().QueueStart(*this);
}

void Behaviour::Deactivate() {
    // Routines only ever run for the behaviour that started them; outside a routine phase the scheduler
    // holds no finished ones, so with none of its own there is nothing to stop or sweep.
    if (m_hasStartedRoutines) World::Current().routines().StopOwner(this);
    Disable();
}

void Behaviour::Disable() {
    if (!m_onEnableCalled) return;
    m_onEnableCalled = false;
    OnDisable();
}

}  // namespace engine
