#include "ui/gameui/UILosePopup.h"

#include "app/LevelManager.h"
#include "app/audio/AudioManager.h"
#include "ui/gameui/UILoseNativeAdsPanel.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"

namespace KelvoGame::Bubble::GameUI {

void UILosePopup::OnDisable() {
    m_onButtonRetryClickEvent.Clear();
}

void UILosePopup::UpdateWith(bool isNativeAds, int levelName, int coinReward) {
    UILosePanel* chosen = isNativeAds ? static_cast<UILosePanel*>(m_loseNativeAdsPanel.get())
                                      : static_cast<UILosePanel*>(m_loseNoneNativeAdsPanel.get());
    const LevelItemStatus* status =
        LevelManager::HasInstance() ? LevelManager::Instance()->GetLevelStatus(levelName) : nullptr;
    if (chosen) {
        chosen->m_onButtonRetryClickEvent = m_onButtonRetryClickEvent;
        chosen->Fill(levelName, status ? status->m_lastScore : 0, status ? status->m_highestScore : 0,
                     coinReward);
    }
    if (UILoseNativeAdsPanel* native = m_loseNativeAdsPanel.get())
        native->gameObject()->SetActive(isNativeAds);
    if (UILoseNoneNativeAdsPanel* plain = m_loseNoneNativeAdsPanel.get())
        plain->gameObject()->SetActive(!isNativeAds);
    SetNativeAdsMode(isNativeAds);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Game_Lose);
}

void UILosePopup::ShowNativeLook() {
    if (m_loseNativeAdsPanel) m_loseNativeAdsPanel->ShowNativeUI();
}

void UILosePopup::HideNativeLook() {
    if (m_loseNativeAdsPanel) m_loseNativeAdsPanel->HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
