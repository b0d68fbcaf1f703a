#pragma once
#include "ui/gameui/NativeAdPanel.h"
#include "ui/gameui/UILosePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The lose popup's look with room for a native advert: "LEVEL N" and a menu button of its own.
class UILoseNativeAdsPanel
    : public NativeAdLook<UILosePanel, SdkSupportNS::SdkSupportManager::PlcType::FAIL> {
public:
    engine::Ref<engine::Button> m_buttonMenu;

    void Fill(int levelName, int lastScore, int highestScore, int coinReward) override;
};

}  // namespace KelvoGame::Bubble::GameUI
