/*
 * Keeps the list of joined toggles and switches them by calling back into each one. The list holds
 * refs that may have gone null, so each is tested before use; joining and leaving also sweep out
 * the null ones.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : m_toggles)
        if (toggle && toggle->isOn()) on.push_back(toggle.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = m_allowSwitchOff;
    m_allowSwitchOff = true;  // else the last one would refuse
    // ActiveToggles returns its own vector, so the loop does not depend on m_toggles while toggles
    // switch off.
    for (Toggle* toggle : ActiveToggles())
        toggle->Set(false, sendCallback);
    m_allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& t) { return t == &toggle; }))
        m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Walks a copy of the list, because a toggle that joins or leaves during Set would invalidate
    // iterators into m_toggles.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(m_toggles))
        if (other && other != &toggle) other->Set(false, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty() && m_toggles.front())
        m_toggles.front()->SetIsOn(true);
}

}  // namespace engine
