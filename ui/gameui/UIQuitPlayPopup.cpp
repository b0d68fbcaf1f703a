/*
 * Turns the ok and cancel buttons into one event that carries true or false. The button links last
 * from Start to OnDestroy; the listeners for the answer are cleared on disable, so an opener
 * subscribes again for each showing.
 */
#include "ui/gameui/UIQuitPlayPopup.h"

#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::GameUI {

void UIQuitPlayPopup::Start() {
    if (UI::InOut::UIButton* ok = m_okButton.get())
        ok->m_onClickEvent.Subscribe(this, &UIQuitPlayPopup::OnOk);
    if (UI::InOut::UIButton* cancel = m_cancelButton.get())
        cancel->m_onClickEvent.Subscribe(this, &UIQuitPlayPopup::OnCancel);
}

void UIQuitPlayPopup::OnDisable() {
    m_onButtonClickEvent.Clear();
}

void UIQuitPlayPopup::OnDestroy() {
    if (UI::InOut::UIButton* ok = m_okButton.get())
        ok->m_onClickEvent.Unsubscribe(this, &UIQuitPlayPopup::OnOk);
    if (UI::InOut::UIButton* cancel = m_cancelButton.get())
        cancel->m_onClickEvent.Unsubscribe(this, &UIQuitPlayPopup::OnCancel);
}

}  // namespace KelvoGame::Bubble::GameUI
