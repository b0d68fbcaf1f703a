#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/FSMState.h"
#include "core/StateMethod.h"

namespace KelvoGame::Bubble {

// The named phases of an entity (a dragon, a flying kitten). A state named S acts through the
// target's methods listed as "S_OnEnter", "S_OnExit", "S_OnUpdate" and "S_OnLateUpdate" in the
// target's state-method table; a state without such a method does nothing in that action.
// The owner forwards its frame callbacks and asks for transitions by name.
//
// An unknown or duplicate state name is a programming error and throws.
class FiniteStateMachine {
public:
    // A machine subclass that declares its own state methods passes itself as the target.
    template <StateMethodOwner T>
    FiniteStateMachine(std::string name, T* target)
        : m_name(std::move(name)),
          m_bind([target](std::string_view methodName) { return BindStateMethod(target, methodName); }) {}

    // States point into the table and actions at the target: a copy would act on the original.
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    const std::string& Name() const { return m_name; }

    // Binds the target's methods once, now; throws std::invalid_argument when the name is taken.
    FSMState& AddState(std::string_view stateName);
    // A state whose actions the caller sets itself; throws std::invalid_argument when the name is taken.
    FSMState& AddEmptyState(std::string_view stateName);

    // Exits the current state and enters the named one; nothing when it is already current.
    // An unknown name throws std::out_of_range after the old state has exited, and leaves it current.
    void TriggerState(std::string_view nextState);

    void Update();
    void LateUpdate();

    bool IsInState(std::string_view stateName) const;

    FSMState* CurrentState() const { return m_currentState; }
    // Replaces the current state without running any action.
    void SetCurrentState(FSMState* state) { m_currentState = state; }
    // The state current before the latest transition; null when there was none.
    FSMState* LastState() const { return m_lastState; }

private:
    std::string m_name;
    std::function<FSMState::Action(std::string_view)> m_bind;
    std::map<std::string, FSMState, std::less<>> m_states;  // nodes stay put, so state pointers hold
    FSMState* m_currentState = nullptr;
    FSMState* m_lastState = nullptr;
};

}  // namespace KelvoGame::Bubble
