#include "ui/gameui/UILosePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble::GameUI {

void UILosePanel::Fill(int, int lastScore, int, int coinReward) {
    if (engine::Text* score = m_scoreText.get()) score->SetText(std::to_string(lastScore));
    if (engine::Text* coins = m_coinRewardText.get()) coins->SetText(std::to_string(coinReward));
}

void UILosePanel::OnButtonRetryClicked() {
    m_onButtonRetryClickEvent();
}

void UILosePanel::OnMenuButtonClicked() {
    if (UI::UIManager* manager = UI::UIManager::Instance())
        manager->HidePopup(UI::UIPopupNameType::Lose, false);
}

void UILosePanel::OnDisable() {
    m_onButtonRetryClickEvent.Clear();
}

}  // namespace KelvoGame::Bubble::GameUI
