#pragma once
#include "ui/gameui/UIPausePanel.h"

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}  // namespace KelvoGame::UI::InOut

namespace KelvoGame::Bubble::GameUI {

// The pause popup's look with room for a native advert, which the Android layer draws over its advert
// container while the panel is up.
class UIPauseNativeAdsPopup : public UIPausePanel {
public:
    void ShowNativeUI();
    void HideAdsUI();
    // Bindable to the panel's own in and out animations.
    void OnInAnimationComplete(const UI::InOut::InOutAnimationSetInfo&, bool) { ShowNativeUI(); }
    void OnOutAnimationStart(const UI::InOut::InOutAnimationSetInfo&, bool) { HideAdsUI(); }

private:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
