/*
 * Shows and hides the native advert for the pause placement; disabling the panel hides it too,
 * even if no out animation ran.
 */
#include "ui/gameui/UIPauseNativeAdsPopup.h"

#include "ui/gameui/NativeAdPanel.h"

namespace KelvoGame::Bubble::GameUI {

void UIPauseNativeAdsPopup::ShowNativeUI() {
    NativeAdPanel::ShowNativeUI(*this, SdkSupportNS::SdkSupportManager::PlcType::PAUSE);
}

void UIPauseNativeAdsPopup::HideAdsUI() {
    NativeAdPanel::HideAdsUI();
}

void UIPauseNativeAdsPopup::OnDisable() {
    UIPausePanel::OnDisable();
    HideAdsUI();
}

}  // namespace KelvoGame::Bubble::GameUI
