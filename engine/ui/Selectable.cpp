/*
 * Derives a control's state from its own flag, its canvas groups and a held left press, and shows
 * it as a tint on the target graphic. Changes go through ShowState, which works out the state
 * afresh and hands it to the virtual DoStateTransition, so no state is stored that could go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == m_interactable) return;
    m_interactable = interactable;
    ShowState(false);
}

void Selectable::SetTransition(Transition transition) {
    if (transition == m_transition) return;
    m_transition = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (colors == m_colors) return;
    m_colors = colors;
    ShowState(false);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    ShowState(true);
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = true;
    ShowState(false);
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    ShowState(false);
}

// Disabled wins over a press, but the press is still remembered: a control that becomes
// interactable again before the button is released shows as pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return m_pointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (m_transition != Transition::ColorTint || !m_targetGraphic) return;
    Color tint = state == SelectionState::Pressed    ? m_colors.pressedColor
                 : state == SelectionState::Disabled ? m_colors.disabledColor
                                                     : m_colors.normalColor;
    // An instant change is a fade of zero length, so both kinds take the same path.
    m_targetGraphic->CrossFadeColor(tint * m_colors.colorMultiplier, instant ? 0.0f : m_colors.fadeDuration,
                                    true, true);
}

// A target set before Awake is kept; the graphic on the same object is only the fallback.
void Selectable::Awake() {
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ShowState(true);
}

void Selectable::OnDisable() {
    // A press in progress is forgotten, and the target looks as it does at rest.
    m_pointerDown = false;
    // Called directly because ShowState does nothing for an inactive component, and could pick
    // Disabled where the resting look is wanted.
    DoStateTransition(SelectionState::Normal, true);
}

// Changes made while inactive are only stored; OnEnable then shows the resulting state at once,
// without a fade.
void Selectable::ShowState(bool instant) {
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), instant);
}

}  // namespace engine
