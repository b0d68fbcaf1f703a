#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/gameui/UIAdvertPopup.h"

namespace KelvoGame::Bubble::GameUI {

class UIPauseNativeAdsPopup;
class UIPauseNoneNativeAdsPopup;

// The pause popup: replay or quit the level, in the look with a native advert or the plain one, chosen
// for each showing. It never hides itself: its opener listens, and hides it.
class UIPausedPopup : public UIAdvertPopup {
public:
    engine::Ref<UIPauseNativeAdsPopup> m_pauseNativeAdsPanel;
    engine::Ref<UIPauseNoneNativeAdsPopup> m_pauseNoneNativeAdsPanel;
    engine::Event<> m_onButtonRetryClickEvent;
    engine::Event<> m_onQuitClickEvent;

    // After the opener has subscribed: the chosen look takes the listeners subscribed now.
    void UpdateWith(int levelName, bool isNativeAds);

private:
    void OnDisable() override;
    void ShowNativeLook() override;
    void HideNativeLook() override;
};

}  // namespace KelvoGame::Bubble::GameUI
