#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

class UILoseNativeAdsPanel;
class UILoseNoneNativeAdsPanel;

// The result of a level lost for good: its number, last score and the consolation coins (shown, not
// paid), with retry and a menu button that closes it. Listeners are subscribed per showing, before
// UpdateWith: a disabled popup drops them.
class UILosePopup : public engine::Behaviour {
public:
    engine::Ref<UILoseNativeAdsPanel> m_loseNativeAdsPanel;
    engine::Ref<UILoseNoneNativeAdsPanel> m_loseNoneNativeAdsPanel;
    engine::Event<> m_onButtonRetryClickEvent;
    bool m_isNativeAdsMode = false;

    void UpdateWith(bool isNativeAds, int levelName, int coinReward);

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPopupIn(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnPopupOut(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnPanelRetry() { m_onButtonRetryClickEvent.Raise(); }
};

}  // namespace KelvoGame::Bubble::GameUI
