/*
 * Keeps an on/off value, shows it through the alpha of a graphic and lets a group overrule
 * switching off. Clicks and code both end in Set; a toggle registers with its group while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = graphic;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_group == group) return;
    if (m_group && isActiveAndEnabled()) m_group->UnregisterToggle(*this);
    m_group = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (m_group && isActiveAndEnabled()) {
        m_group->RegisterToggle(*this);
        // A toggle that joins while on is announced, as if it had just been switched on.
        if (m_isOn) m_group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    // Stored before the group is asked, so AnyTogglesOn can see this toggle as off.
    m_isOn = on;
    if (m_group && m_group->isActiveAndEnabled() && IsActive()) {
        // In a group that must keep one on, the last one on cannot go off.
        if (m_isOn || (!m_group->AnyTogglesOn() && !m_group->allowSwitchOff())) {
            m_isOn = true;
            m_group->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(m_toggleTransition == ToggleTransition::None);
    if (notify) m_onValueChanged.Raise(m_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (m_graphic) m_graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_group) m_group->RegisterToggle(*this);
    // Brings the graphic in line with the current value without a fade.
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (m_group) m_group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

}  // namespace engine
