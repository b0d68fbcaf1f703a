/*
 * Picks one of two panels for each showing and relays its retry tap: the panel's event calls
 * OnPanelRetry, which raises the popup's own. UpdateWith records the mode, and the popup's in and
 * out animations read it later to show or hide the native advert, so UpdateWith has to run before
 * the popup animates in.
 */
#include "ui/gameui/UILosePopup.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "ui/gameui/NativeAdPanel.h"
#include "ui/gameui/PopupAnimationSets.h"
#include "ui/gameui/UILoseNativeAdsPanel.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"

namespace KelvoGame::Bubble::GameUI {

void UILosePopup::Awake() {
    SubscribePopupAnimations(*this, this, &UILosePopup::OnPopupIn, &UILosePopup::OnPopupOut);
}

void UILosePopup::OnDestroy() {
    // Names the same handlers as Awake, so that no animation calls into a destroyed popup.
    UnsubscribePopupAnimations(*this, this, &UILosePopup::OnPopupIn, &UILosePopup::OnPopupOut);
}

void UILosePopup::OnDisable() {
    m_onButtonRetryClickEvent.Clear();
}

void UILosePopup::UpdateWith(bool isNativeAds, int levelName, int coinReward) {
    UILosePanel* chosen = isNativeAds ? static_cast<UILosePanel*>(m_loseNativeAdsPanel.get())
                                      : static_cast<UILosePanel*>(m_loseNoneNativeAdsPanel.get());
    if (chosen) {
        // The panel clears this event when it is disabled, so the link is made again for each
        // showing.
        chosen->m_onButtonRetryClickEvent.Subscribe(this, &UILosePopup::OnPanelRetry);
        chosen->UpdateWith(levelName, coinReward);
    }
    if (m_loseNativeAdsPanel) m_loseNativeAdsPanel->gameObject()->SetActive(isNativeAds);
    if (m_loseNoneNativeAdsPanel) m_loseNoneNativeAdsPanel->gameObject()->SetActive(!isNativeAds);
    m_isNativeAdsMode = isNativeAds;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Game_Lose);
}

void UILosePopup::OnPopupIn(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (m_isNativeAdsMode && m_loseNativeAdsPanel)
        NativeAdPanel::ShowNativeUI(*m_loseNativeAdsPanel, SdkSupportNS::SdkSupportManager::PlcType::FAIL);
}

void UILosePopup::OnPopupOut(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (m_isNativeAdsMode) NativeAdPanel::HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
