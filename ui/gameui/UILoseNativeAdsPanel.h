#pragma once
#include "ui/gameui/UILosePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The lose popup's look with room for a native advert over its advert container.
class UILoseNativeAdsPanel : public UILosePanel {
public:
    void UpdateWith(int levelName, int coinReward) override;
    void OnButtonRetryClick() override;

protected:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
