/*
 * Fills the lose texts without a best score and takes the native advert down when the panel is
 * disabled.
 */
#include "ui/gameui/UILoseNativeAdsPanel.h"

#include "ui/gameui/NativeAdPanel.h"
#include "ui/gameui/ResultPanelTexts.h"

namespace KelvoGame::Bubble::GameUI {

void UILoseNativeAdsPanel::UpdateWith(int levelName, int coinReward) {
    ResultPanelTexts{m_levelNameText.get(), m_scoreText.get(), nullptr, m_coinRewardText.get()}.Fill(
        levelName, coinReward, true);
}

void UILoseNativeAdsPanel::OnButtonRetryClick() {
    m_onButtonRetryClickEvent.Raise();
}

void UILoseNativeAdsPanel::OnDisable() {
    // The base call drops the retry listeners, which would otherwise stay on for the next showing.
    UILosePanel::OnDisable();
    NativeAdPanel::HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
