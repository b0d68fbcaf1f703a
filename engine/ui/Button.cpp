/*
 * Raises the click event for a left click on an active, interactable button.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    m_onClick.Raise();
}

}  // namespace engine
