#pragma once
#include "ui/gameui/NativeAdPanel.h"
#include "ui/gameui/UIPausePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The pause popup's look with room for a native advert, which the Android layer draws over its advert
// container while the panel is up.
class UIPauseNativeAdsPopup
    : public NativeAdLook<UIPausePanel, SdkSupportNS::SdkSupportManager::PlcType::PAUSE> {};

}  // namespace KelvoGame::Bubble::GameUI
