#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/Delegate.h"

namespace KelvoGame::Bubble {

// One named state of a FiniteStateMachine with its four actions; each does nothing until set.
class FSMState {
public:
    using Action = engine::Delegate<void()>;

    static void DoNothing() {}

    explicit FSMState(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    Action OnEnter{&DoNothing};
    Action OnExit{&DoNothing};
    Action OnUpdate{&DoNothing};
    Action OnLateUpdate{&DoNothing};

private:
    std::string m_name;
};

}  // namespace KelvoGame::Bubble
