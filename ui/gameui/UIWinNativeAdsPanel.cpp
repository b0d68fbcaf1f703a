/*
 * Adds a native advert and a rate-prompt hold on the next button to the shared win panel. The
 * advert is requested when the popup has arrived and hidden on next, as the Out animation starts
 * and when the panel is disabled.
 */
#include "ui/gameui/UIWinNativeAdsPanel.h"

#include "app/Player.h"
#include "engine/ui/Button.h"
#include "ui/gameui/NativeAdPanel.h"

namespace KelvoGame::Bubble::GameUI {

void UIWinNativeAdsPanel::UpdateWith(int levelName, int coinReward) {
    Fill(levelName, coinReward, true, nullptr);
    // Without a player the flag is false and next can be pressed at once.
    m_needShowRatePopup = Player::HasInstance() && Player::Instance()->IsNeedShowRatePopupLevel(levelName);
    if (m_buttonNext) m_buttonNext->SetInteractable(!m_needShowRatePopup);
}

void UIWinNativeAdsPanel::OnPopupInComplete() {
    StartStars();
    if (m_buttonNext) m_buttonNext->SetInteractable(true);
    NativeAdPanel::ShowNativeUI(*this, SdkSupportNS::SdkSupportManager::PlcType::SUCCESS);
}

void UIWinNativeAdsPanel::OnButtonNextClick() {
    m_onClosedWithResultEvent.Raise();
    NativeAdPanel::HideAdsUI();
}

void UIWinNativeAdsPanel::OnPanelOutStart() {
    NativeAdPanel::HideAdsUI();
}

void UIWinNativeAdsPanel::OnDisable() {
    // The base call must stay, as it drops this showing's listeners.
    UIWinPanel::OnDisable();
    NativeAdPanel::HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
