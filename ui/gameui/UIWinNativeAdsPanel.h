#pragma once
#include "ui/gameui/UIWinPanel.h"

namespace KelvoGame::Bubble::GameUI {

// The win popup's look with room for a native advert, which the Android layer draws over the
// advert container once the popup has come in. With the rate prompt due at this level, next waits
// for the popup's arrival.
class UIWinNativeAdsPanel : public UIWinPanel {
public:
    bool m_needShowRatePopup = false;

    void UpdateWith(int levelName, int coinReward) override;
    void OnPopupInComplete() override;
    void OnButtonNextClick() override;
    // Bound to the panel's own Out animation in the scene.
    void OnPanelOutStart();

protected:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
