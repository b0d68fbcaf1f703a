/*
 * Opens and closes a group of animated items and a dimmer from taps on two buttons. Awake collects
 * the items and subscribes the handlers, Start closes everything at once, and a later tap picks
 * its direction from the state the items share. No open flag is kept here; each item decides for
 * itself whether a Show or Hide applies.
 */
#include "ui/menu/MenuButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/menu/MenuButtonOverlay.h"
#include "ui/menu/MenuButtonSubItem.h"

namespace KelvoGame::Bubble::Menu {

void MenuButton::Awake() {
    for (MenuButtonSubItem* item : GetComponentsInChildren<MenuButtonSubItem>(true))
        m_subItemList.emplace_back(item);
    Wire(true);
}

void MenuButton::Start() {
    // The items read their open position from the scene in their own Awake, so this has to come
    // later: an instant hide moves them to the origin, which would then be recorded as open.
    HideAllItem(true);
}

void MenuButton::OnDestroy() {
    Wire(false);
}

void MenuButton::Wire(bool on) {
    const auto wire = [&](engine::Component* owner, void (MenuButton::*handler)()) {
        engine::Button* button = owner ? owner->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        if (on)
            button->onClick().Subscribe(this, handler);
        else
            button->onClick().Unsubscribe(this, handler);
    };
    wire(m_mainTr.get(), &MenuButton::OnClick);
    wire(m_overlay.get(), &MenuButton::OnOverlayClick);
}

PanelState MenuButton::GetState() const {
    if (m_subItemList.empty() || !m_subItemList.front()) return PanelState::None;
    const PanelState first = m_subItemList.front()->m_state();
    // Items with different durations disagree for a while: with shows of 0.5 s and 0.7 s and equal
    // delays, the last 0.2 s give None, and OnClick ignores a tap then.
    for (const engine::Ref<MenuButtonSubItem>& item : m_subItemList)
        if (!item || item->m_state() != first) return PanelState::None;
    return first;
}

void MenuButton::OnClick() {
    switch (GetState()) {
        case PanelState::Openned:
        case PanelState::Openning:
            HideAllItem(false);
            break;
        case PanelState::Closed:
        case PanelState::Closing:
            ShowAllItem(false);
            break;
        case PanelState::None:
            break;
    }
}

void MenuButton::OnOverlayClick() {
    HideAllItem(false);
}

void MenuButton::ShowAllItem(bool instant) {
    for (const engine::Ref<MenuButtonSubItem>& item : m_subItemList)
        if (item) item->Show(instant);
    if (MenuButtonOverlay* overlay = m_overlay.get()) overlay->Show(instant);
}

void MenuButton::HideAllItem(bool instant) {
    for (const engine::Ref<MenuButtonSubItem>& item : m_subItemList)
        if (item) item->Hide(instant);
    if (MenuButtonOverlay* overlay = m_overlay.get()) overlay->Hide(instant);
}

}  // namespace KelvoGame::Bubble::Menu
