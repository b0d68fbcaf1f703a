/*
 * Closes the lose popup from the menu button without raising an event, and drops the retry
 * listeners on disable.
 */
#include "ui/gameui/UILosePanel.h"

#include "ui/UIManager.h"

namespace KelvoGame::Bubble::GameUI {

void UILosePanel::OnMenuButtonClicked() {
    if (UI::UIManager* popups = UI::UIManager::Instance())
        popups->HidePopup(UI::UIPopupNameType::Lose, false);
}

void UILosePanel::OnDisable() {
    m_onButtonRetryClickEvent.Clear();
}

}  // namespace KelvoGame::Bubble::GameUI
