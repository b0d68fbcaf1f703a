/*
 * Sets up one of two panels for a showing and leaves the advert itself to the native one.
 * UpdateWith hands the popup's listeners to the chosen panel, so a tap goes from the panel
 * straight to the opener and not through the popup's own events.
 */
#include "ui/gameui/UIPausedPopup.h"

#include "ui/gameui/UIPauseNativeAdsPopup.h"
#include "ui/gameui/UIPauseNoneNativeAdsPopup.h"

namespace KelvoGame::Bubble::GameUI {

void UIPausedPopup::OnDisable() {
    // This clears the popup's own listeners; the panel clears the ones it was handed when it is
    // disabled itself.
    m_onButtonRetryClickEvent.Clear();
    m_onQuitClickEvent.Clear();
}

void UIPausedPopup::UpdateWith(int levelName, bool isNativeAds) {
    UIPausePanel* chosen = isNativeAds ? static_cast<UIPausePanel*>(m_pauseNativeAdsPanel.get())
                                       : static_cast<UIPausePanel*>(m_pauseNoneNativeAdsPanel.get());
    if (chosen) {
        // Whatever a showing before left on the panel goes: only this showing's opener hears it.
        chosen->m_onButtonRetryClickEvent = m_onButtonRetryClickEvent;
        chosen->m_onQuitClickEvent = m_onQuitClickEvent;
        chosen->SetLevelName(levelName);
    }
    // Both panels are switched, so a look left on by the showing before goes off.
    if (UIPauseNativeAdsPopup* native = m_pauseNativeAdsPanel.get())
        native->gameObject()->SetActive(isNativeAds);
    if (UIPauseNoneNativeAdsPopup* plain = m_pauseNoneNativeAdsPanel.get())
        plain->gameObject()->SetActive(!isNativeAds);
    SetNativeAdsMode(isNativeAds);
}

void UIPausedPopup::ShowNativeLook() {
    if (m_pauseNativeAdsPanel) m_pauseNativeAdsPanel->ShowNativeUI();
}

void UIPausedPopup::HideNativeLook() {
    if (m_pauseNativeAdsPanel) m_pauseNativeAdsPanel->HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
