#pragma once
#include "app/sdk/SdkSupportManager.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::GameUI {

// The native advert of a result or pause panel, drawn by the Android layer over the advert container
// among the panel's children, above a banner.
namespace NativeAdPanel {

inline constexpr float kAspect = 1.47f;
inline constexpr float kBannerHeightPx = 150.0f;
inline constexpr float kPadding = 5.0f;

// Asks for the advert in the container's screen rectangle; a panel without a container is logged.
void ShowNativeUI(const engine::Component& panel, SdkSupportNS::SdkSupportManager::PlcType page);
// The advert goes and the banner comes back.
void HideAdsUI();

}  // namespace NativeAdPanel

}  // namespace KelvoGame::Bubble::GameUI
