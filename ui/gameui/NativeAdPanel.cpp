/*
 * Places a native advert over a panel and later swaps it for the banner. The panel's container is
 * laid out first, and the resulting rectangle is handed to the SDK manager in whole pixels.
 */
#include "ui/gameui/NativeAdPanel.h"

#include "app/sdk/AdContainer.h"
#include "app/sdk/AdLayoutHelper.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::GameUI::NativeAdPanel {

void ShowNativeUI(const engine::Component& panel, SdkSupportNS::SdkSupportManager::PlcType page) {
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    if (!front) return;
    const auto* container = panel.GetComponentInChildren<SdkSupportNS::AdContainer>(true);
    engine::Rect box;
    // The null test must come first, since `Layout` takes the container by reference. `box` is
    // used further down just when `Layout` has succeeded.
    if (!container ||
        !SdkSupportNS::AdLayoutHelper::Layout(*container, kAspect, kBannerHeightPx, kPadding, box)) {
        engine::Log::Warning(panel.gameObject()->name(), ": no advert container; no native advert");
        return;
    }
    // The casts drop the fraction: a left edge of 10.9 is passed as 10.
    front->ShowNative(page, static_cast<int>(box.width), static_cast<int>(box.height),
                      static_cast<int>(box.xMin()), static_cast<int>(box.yMin()));
}

// Does nothing when no SDK manager exists, so it can be called without a matching `ShowNativeUI`.
void HideAdsUI() {
    if (!SdkSupportNS::SdkSupportManager::HasInstance()) return;
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    front->NativeAdHide();
    front->ShowBanner();
}

}  // namespace KelvoGame::Bubble::GameUI::NativeAdPanel
