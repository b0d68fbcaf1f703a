/*
 * Fills the shared win panel with the bare number and a best score text that may be null, and
 * answers next with a click sound before telling the listeners.
 */
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"

#include "app/audio/AudioManager.h"

namespace KelvoGame::Bubble::GameUI {

void UIWinNoneNativeAdsPanel::UpdateWith(int levelName, int coinReward) {
    Fill(levelName, coinReward, false, m_bestScoreText.get());
}

void UIWinNoneNativeAdsPanel::OnButtonNextClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onClosedWithResultEvent.Raise();
}

}  // namespace KelvoGame::Bubble::GameUI
