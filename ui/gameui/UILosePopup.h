#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/gameui/UIAdvertPopup.h"

namespace KelvoGame::Bubble::GameUI {

class UILoseNativeAdsPanel;
class UILoseNoneNativeAdsPanel;

// The popup of a level lost for good: retry (its opener hides it and plays again) or the menu button,
// which closes it; the opener learns of that only from the popup going away.
class UILosePopup : public UIAdvertPopup {
public:
    engine::Ref<UILoseNativeAdsPanel> m_loseNativeAdsPanel;
    engine::Ref<UILoseNoneNativeAdsPanel> m_loseNoneNativeAdsPanel;
    engine::Event<> m_onButtonRetryClickEvent;

    // After the opener has subscribed: fills the chosen look and hands it the retry listeners.
    void UpdateWith(bool isNativeAds, int levelName, int coinReward);

private:
    void OnDisable() override;
    void ShowNativeLook() override;
    void HideNativeLook() override;
};

}  // namespace KelvoGame::Bubble::GameUI
