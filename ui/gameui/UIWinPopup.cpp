/*
 * Routes a win showing to one of two panels and passes that panel's events on as its own.
 * UpdateWith picks the panel and stores the mode; the animation handlers read the mode later, so
 * UpdateWith has to run before the popup has finished coming in.
 */
#include "ui/gameui/UIWinPopup.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "ui/gameui/NativeAdPanel.h"
#include "ui/gameui/PopupAnimationSets.h"
#include "ui/gameui/UIWinNativeAdsPanel.h"
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"

namespace KelvoGame::Bubble::GameUI {

void UIWinPopup::Awake() {
    SubscribePopupAnimations(*this, this, &UIWinPopup::OnPopupIn, &UIWinPopup::OnPopupOut);
}

void UIWinPopup::OnDestroy() {
    UnsubscribePopupAnimations(*this, this, &UIWinPopup::OnPopupIn, &UIWinPopup::OnPopupOut);
}

void UIWinPopup::OnDisable() {
    m_onAllAnimCompleted.Clear();
    m_onClosedWithResultEvent.Clear();
}

void UIWinPopup::UpdateWith(bool isNativeAds, int levelName, int coinReward) {
    // The casts give both branches the common base type, which the conditional needs, as the two
    // panel pointers do not convert to each other.
    UIWinPanel* chosen = isNativeAds ? static_cast<UIWinPanel*>(m_winNativeAdsPanel.get())
                                     : static_cast<UIWinPanel*>(m_winNoneNativeAdsPanel.get());
    if (chosen) {
        // Nothing here unsubscribes these two: the panel clears its events when it is disabled, so
        // each showing subscribes anew.
        chosen->m_onAllAnimCompleted.Subscribe(this, &UIWinPopup::OnPanelAllAnimCompleted);
        chosen->m_onClosedWithResultEvent.Subscribe(this, &UIWinPopup::OnPanelClosedWithResult);
        chosen->UpdateWith(levelName, coinReward);
    }
    // Switching off a panel that was active runs its OnDisable, which drops the listeners left
    // from its own showing.
    if (m_winNativeAdsPanel) m_winNativeAdsPanel->gameObject()->SetActive(isNativeAds);
    if (m_winNoneNativeAdsPanel) m_winNoneNativeAdsPanel->gameObject()->SetActive(!isNativeAds);
    m_isNativeAdsMode = isNativeAds;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Game_Win);
}

void UIWinPopup::OnPopupIn(const UI::InOut::InOutAnimationSetInfo&, bool) {
    UIWinPanel* chosen = m_isNativeAdsMode ? static_cast<UIWinPanel*>(m_winNativeAdsPanel.get())
                                           : static_cast<UIWinPanel*>(m_winNoneNativeAdsPanel.get());
    if (chosen) chosen->OnPopupInComplete();
}

void UIWinPopup::OnPopupOut(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (m_isNativeAdsMode) NativeAdPanel::HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
