/*
 * Runs a login prompt with two buttons that are locked together. Enabling the popup unlocks them,
 * and a tap on login locks both before the request goes to the social manager. Nothing here waits
 * for the outcome or closes the popup after a login.
 */
#include "ui/gameui/UIFacebookLoginPopup.h"

#include "app/sdk/FacebookManager.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::GameUI {

// Undoes the lock a login left behind; without it a popup shown a second time would ignore taps.
void UIFacebookLoginPopup::OnEnable() {
    SetInteractable(true);
}

void UIFacebookLoginPopup::Start() {
    if (UI::InOut::UIButton* cancel = m_buttonCancel.get())
        cancel->m_onClickEvent.Subscribe(this, &UIFacebookLoginPopup::OnCancel);
    if (UI::InOut::UIButton* login = m_buttonLogin.get())
        login->m_onClickEvent.Subscribe(this, &UIFacebookLoginPopup::OnLogin);
}

void UIFacebookLoginPopup::OnDestroy() {
    if (UI::InOut::UIButton* cancel = m_buttonCancel.get())
        cancel->m_onClickEvent.Unsubscribe(this, &UIFacebookLoginPopup::OnCancel);
    if (UI::InOut::UIButton* login = m_buttonLogin.get())
        login->m_onClickEvent.Unsubscribe(this, &UIFacebookLoginPopup::OnLogin);
}

void UIFacebookLoginPopup::OnCancel() {
    if (UI::UIManager* manager = UI::UIManager::Instance())
        manager->HidePopup(GetComponent<UI::UIPopup>(), false);
}

void UIFacebookLoginPopup::OnLogin() {
    // Locked before the request, so a second tap cannot send another login or cancel while the
    // first is under way.
    SetInteractable(false);
    if (Social::FacebookManager* social = Social::FacebookManager::Instance()) social->Login();
}

void UIFacebookLoginPopup::SetInteractable(bool interactable) {
    // Either button may be unset or lack an engine button; it is then passed over and the other is
    // still switched.
    for (const auto& button : {m_buttonCancel, m_buttonLogin})
        if (button)
            if (auto* engineButton = button->GetComponent<engine::Button>())
                engineButton->SetInteractable(interactable);
}

}  // namespace KelvoGame::Bubble::GameUI
