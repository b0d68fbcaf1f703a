#include "core/FiniteStateMachine.h"

#include <stdexcept>

namespace KelvoGame::Bubble {

namespace {

struct ActionSlot {
    std::string_view suffix;
    FSMState::Action FSMState::*action;
};

constexpr ActionSlot kActionSlots[] = {
    {"_OnEnter", &FSMState::OnEnter},
    {"_OnExit", &FSMState::OnExit},
    {"_OnUpdate", &FSMState::OnUpdate},
    {"_OnLateUpdate", &FSMState::OnLateUpdate},
};

}  // namespace

FSMState& FiniteStateMachine::AddState(std::string_view stateName) {
    FSMState& state = AddEmptyState(stateName);
    for (const ActionSlot& slot : kActionSlots) {
        if (FSMState::Action bound = m_bind(std::string(stateName) + std::string(slot.suffix))) {
            state.*slot.action = bound;
        }
    }
    return state;
}

FSMState& FiniteStateMachine::AddEmptyState(std::string_view stateName) {
    auto [it, added] = m_states.try_emplace(std::string(stateName), std::string(stateName));
    if (!added) throw std::invalid_argument("state already added: " + std::string(stateName));
    return it->second;
}

void FiniteStateMachine::TriggerState(std::string_view nextState) {
    if (m_currentState != nullptr && m_currentState->Name() == nextState) return;
    if (m_currentState != nullptr) m_currentState->OnExit();
    m_lastState = m_currentState;

    auto it = m_states.find(nextState);
    if (it == m_states.end()) throw std::out_of_range("unknown state: " + std::string(nextState));
    SetCurrentState(&it->second);
    m_currentState->OnEnter();
}

void FiniteStateMachine::Update() {
    if (m_currentState != nullptr) m_currentState->OnUpdate();
}

void FiniteStateMachine::LateUpdate() {
    if (m_currentState != nullptr) m_currentState->OnLateUpdate();
}

bool FiniteStateMachine::IsInState(std::string_view stateName) const {
    return m_currentState != nullptr && m_currentState->Name() == stateName;
}

}  // namespace KelvoGame::Bubble
