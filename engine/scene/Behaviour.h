#pragma once
#include <array>
#include <cstdint>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;
class Collision2D;

// A scripted component. The world calls its hooks at fixed moments:
// - Awake once, inside AddComponent, or at the first activation when the object is inactive
//   (inside a scene or template builder: once the builder has returned, so the values it sets are in place);
// - OnEnable right after, when the object is active and the behaviour enabled; OnDisable when either stops;
// - Start once, in the first Start phase after it was first enabled, before its first FixedUpdate or Update;
// - FixedUpdate (0..n a frame), Update, LateUpdate while active and enabled;
// - OnDestroy once, after OnDisable, when an awoken behaviour or its object is destroyed;
// - the 2D contact notices after each physics step, to every behaviour of an active object that
//   carries one of the colliders or the body it belongs to, enabled or not (so a contact can enable it).
// Within one phase behaviours run in creation order. Hooks are private: override them privately.
class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    // Disabling calls OnDisable but leaves the behaviour's routines running.
    void SetEnabled(bool enabled);
    // Disables it when a Destroy asked for now would destroy it: in the frame's pass of deferred
    // destructions, in turn with the others. A body kept for use again thus leaves the simulation
    // when and in the order a destroyed one would.
    void DisableLater();
    bool isActiveAndEnabled() const;

    // Runs the first step at once. Refused, with an error, while the object is inactive.
    // The routine stops for good when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

private:
    friend class BehaviourList;
    friend class ContactTracker;
    friend class GameObject;
    friend class ObjectRegistry;

    // The contact hooks, as bits of a set.
    enum ContactHook : std::uint8_t {
        kTriggerEnter = 1 << 0,
        kTriggerExit = 1 << 1,
        kCollisionEnter = 1 << 2,
        kCollisionStay = 1 << 3,
        kCollisionExit = 1 << 4,
    };

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override one of these is taken off that phase when it first runs.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // A class that does not override one of these is told no more of that notice once told one
    // (m_deafTo).
    virtual void OnTriggerEnter2D(Collider2D*);
    virtual void OnTriggerExit2D(Collider2D*);
    virtual void OnCollisionEnter2D(const Collision2D&);
    virtual void OnCollisionStay2D(const Collision2D&);
    virtual void OnCollisionExit2D(const Collision2D&);

    // Brings the hooks up to the object's state: Awake once, then OnEnable when active and enabled.
    void Activate();
    // On deactivation and destruction: stops the routines, then OnDisable when it was enabled.
    void Deactivate();
    // OnDisable when OnEnable ran last.
    void Disable();

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_hasStartedRoutines = false;  // it has owned a routine: deactivating it must stop its routines
    bool m_startQueued = false;  // waits for Start: in the start queue, or taken by the running Start phase
    bool m_startTaken = false;   // taken by the running Start phase, which has not reached it yet
    std::uint64_t m_serial = 0;  // creation order, for the phases
    // Place in the start queue or in the running Start phase's list; once that phase started it, among
    // those waiting to join the update phases.
    std::size_t m_startSlot = 0;
    std::size_t m_slot = 0;                     // place in the world's behaviour list
    std::array<std::size_t, 3> m_phaseSlots{};  // place in the lists of FixedUpdate, Update and LateUpdate
    // The contact hooks whose base ran: its class has none of its own.
    std::uint8_t m_deafTo = 0;
};

}  // namespace engine
