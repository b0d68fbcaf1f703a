/*
 * Fills the lose texts, best score included, and plays the click sound before passing a retry tap
 * on.
 */
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"

#include "app/audio/AudioManager.h"
#include "ui/gameui/ResultPanelTexts.h"

namespace KelvoGame::Bubble::GameUI {

void UILoseNoneNativeAdsPanel::UpdateWith(int levelName, int coinReward) {
    // m_bestScoreText may be absent, so a null can reach Fill here.
    ResultPanelTexts{m_levelNameText.get(), m_scoreText.get(), m_bestScoreText.get(), m_coinRewardText.get()}
        .Fill(levelName, coinReward, false);
}

void UILoseNoneNativeAdsPanel::OnButtonRetryClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onButtonRetryClickEvent.Raise();
}

}  // namespace KelvoGame::Bubble::GameUI
