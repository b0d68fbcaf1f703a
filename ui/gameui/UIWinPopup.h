#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

class UIWinNativeAdsPanel;
class UIWinNoneNativeAdsPanel;

// The result of a won level: its number, last score, the coins paid and the stars that fly in. It
// tells its opener when the stars have landed and when next was pressed; it does not hide itself.
// Each showing needs fresh listeners, subscribed before UpdateWith: a disabled popup drops them.
class UIWinPopup : public engine::Behaviour {
public:
    bool m_isNativeAdsMode = false;
    engine::Ref<UIWinNativeAdsPanel> m_winNativeAdsPanel;
    engine::Ref<UIWinNoneNativeAdsPanel> m_winNoneNativeAdsPanel;
    engine::Event<> m_onAllAnimCompleted;
    engine::Event<> m_onClosedWithResultEvent;

    // Chooses the look of this showing and fills it.
    void UpdateWith(bool isNativeAds, int levelName, int coinReward);

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPopupIn(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnPopupOut(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void OnPanelAllAnimCompleted() { m_onAllAnimCompleted.Raise(); }
    void OnPanelClosedWithResult() { m_onClosedWithResultEvent.Raise(); }
};

}  // namespace KelvoGame::Bubble::GameUI
