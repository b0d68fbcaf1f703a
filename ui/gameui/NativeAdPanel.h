#pragma once
#include "app/sdk/SdkSupportManager.h"

namespace engine {
class Component;
}  // namespace engine

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}  // namespace KelvoGame::UI::InOut

namespace KelvoGame::Bubble::GameUI {

// The native advert of a result or pause panel: the Android layer draws it over the advert container
// among the panel's children, and takes it away again with the banner back.
namespace NativeAdPanel {

// False, with a warning, when the panel has no advert container on a canvas.
bool ShowNativeUI(const engine::Component& panel, SdkSupportNS::SdkSupportManager::PlcType page);
void HideAdsUI();

}  // namespace NativeAdPanel

// A result or pause panel's look with room for a native advert of `Page`: the advert comes down when the
// panel goes; the popup, or the panel's own animations, put it up and take it down.
template <typename Panel, SdkSupportNS::SdkSupportManager::PlcType Page>
class NativeAdLook : public Panel {
public:
    void ShowNativeUI() { NativeAdPanel::ShowNativeUI(*this, Page); }
    void HideAdsUI() { NativeAdPanel::HideAdsUI(); }
    // Bindable to the panel's own in and out animations.
    void OnInAnimationComplete(const UI::InOut::InOutAnimationSetInfo&, bool) { ShowNativeUI(); }
    void OnOutAnimationStart(const UI::InOut::InOutAnimationSetInfo&, bool) { HideAdsUI(); }

protected:
    void OnDisable() override {
        Panel::OnDisable();
        HideAdsUI();
    }
};

}  // namespace KelvoGame::Bubble::GameUI
