#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}  // namespace KelvoGame::UI::InOut

namespace KelvoGame::Bubble::GameUI {

// A popup with a native-advert look and a plain one, chosen at each showing: in the advert look the
// advert goes up once the popup is in and comes down as it starts to leave.
class UIAdvertPopup : public engine::Behaviour {
public:
    bool m_isNativeAdsMode() const { return _isNativeAdsMode; }

protected:
    void SetNativeAdsMode(bool isNativeAds) { _isNativeAdsMode = isNativeAds; }
    virtual void ShowNativeLook() = 0;
    virtual void HideNativeLook() = 0;

private:
    void Start() override;
    void OnDestroy() override;
    void OnShowAnimComplete(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnHideAnimStart(const UI::InOut::InOutAnimationSetInfo& set, bool instant);

    bool _isNativeAdsMode = false;
};

}  // namespace KelvoGame::Bubble::GameUI
