/*
 * Asks for the banner when the panel is disabled, but only if a Player exists to say that adverts
 * are on.
 */
#include "ui/gameui/UIPauseNoneNativeAdsPopup.h"

#include "app/Player.h"
#include "app/sdk/SdkSupportManager.h"

namespace KelvoGame::Bubble::GameUI {

void UIPauseNoneNativeAdsPopup::OnDisable() {
    UIPausePanel::OnDisable();
    if (!Player::HasInstance() || Player::Instance()->IsNoAdMode()) return;
    if (SdkSupportNS::SdkSupportManager::HasInstance())
        SdkSupportNS::SdkSupportManager::Instance()->ShowBanner();
}

}  // namespace KelvoGame::Bubble::GameUI
