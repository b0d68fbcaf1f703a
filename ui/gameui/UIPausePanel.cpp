/*
 * Passes button taps on to the panel's two events. The links to the buttons last from Start to
 * OnDestroy, while the listeners on the events last one showing: OnDisable clears them, and a tap
 * reaches nobody until they are set again.
 */
#include "ui/gameui/UIPausePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::GameUI {

void UIPausePanel::Start() {
    if (UI::InOut::UIButton* quit = m_UIButton.get())
        quit->m_onClickEvent.Subscribe(this, &UIPausePanel::OnQuitClick);
    if (UI::InOut::UIButton* retry = m_buttonRetry.get())
        retry->m_onClickEvent.Subscribe(this, &UIPausePanel::OnRetryClick);
}

void UIPausePanel::OnDestroy() {
    if (UI::InOut::UIButton* quit = m_UIButton.get())
        quit->m_onClickEvent.Unsubscribe(this, &UIPausePanel::OnQuitClick);
    if (UI::InOut::UIButton* retry = m_buttonRetry.get())
        retry->m_onClickEvent.Unsubscribe(this, &UIPausePanel::OnRetryClick);
}

void UIPausePanel::OnDisable() {
    m_onButtonRetryClickEvent.Clear();
    m_onQuitClickEvent.Clear();
}

void UIPausePanel::SetLevelName(int levelName) {
    // Level 12 reads "LEVEL 12".
    if (engine::Text* title = m_levelNameText.get()) title->SetText("LEVEL " + std::to_string(levelName));
}

}  // namespace KelvoGame::Bubble::GameUI
