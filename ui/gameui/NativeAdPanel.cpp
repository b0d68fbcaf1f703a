#include "ui/gameui/NativeAdPanel.h"

#include "app/sdk/AdContainer.h"
#include "app/sdk/AdLayoutHelper.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::GameUI::NativeAdPanel {

namespace {

constexpr float kAdAspect = 1.47f;         // width / height of the advert
constexpr float kBannerHeightPx = 150.0f;  // kept free for the banner under it
constexpr float kAdPadding = 5.0f;

}  // namespace

bool ShowNativeUI(const engine::Component& panel, SdkSupportNS::SdkSupportManager::PlcType page) {
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    if (!front) return false;
    const auto* container = panel.gameObject()->GetComponentInChildren<SdkSupportNS::AdContainer>(true);
    engine::Rect box;
    if (!container ||
        !SdkSupportNS::AdLayoutHelper::Layout(*container, kAdAspect, kBannerHeightPx, kAdPadding, box)) {
        engine::Log::Warning("the panel has no advert container; no native advert");
        return false;
    }
    front->ShowNative(page, static_cast<int>(box.width), static_cast<int>(box.height),
                      static_cast<int>(box.xMin()), static_cast<int>(box.yMin()));
    return true;
}

void HideAdsUI() {
    if (!SdkSupportNS::SdkSupportManager::HasInstance()) return;
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    front->NativeAdHide();
    front->ShowBanner();
}

}  // namespace KelvoGame::Bubble::GameUI::NativeAdPanel
