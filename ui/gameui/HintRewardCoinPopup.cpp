/*
 * Fills in the reward amount and keeps the menu's icon advert out of the popup's way. `UpdateUI`
 * hides the advert when the menu scene exists, and the completed Out animation of the popup asks
 * the menu to show it again. Whoever shows the popup has to call `UpdateUI` each time, as nothing
 * else here sets the amount or hides the advert.
 */
#include "ui/gameui/HintRewardCoinPopup.h"

#include <string>

#include "app/MenuScene.h"
#include "app/sdk/SdkSupportManager.h"
#include "engine/ui/Text.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

// Null when the content has no main animation; `Start` and `OnDestroy` then skip the event.
UI::InOut::InOutAnimationSetInfo* OutSet(const engine::Component& content) {
    UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(content);
    return main ? &main->GetAnimationSet(UI::InOut::UIAnimationType::Out) : nullptr;
}

}  // namespace

void HintRewardCoinPopup::Start() {
    if (UI::InOut::InOutAnimationSetInfo* out = OutSet(*this))
        out->m_onAnimtionCompleteEvent.Subscribe(this, &HintRewardCoinPopup::OnPopupOutComplete);
}

void HintRewardCoinPopup::OnDestroy() {
    if (UI::InOut::InOutAnimationSetInfo* out = OutSet(*this))
        out->m_onAnimtionCompleteEvent.Unsubscribe(this, &HintRewardCoinPopup::OnPopupOutComplete);
}

// Waits for the end of the Out animation, not its start, so the advert does not return over a
// popup that is still leaving.
void HintRewardCoinPopup::OnPopupOutComplete(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (MenuScene* menu = MenuScene::Instance.get()) menu->UpdateDevIconAdsVisible(true);
}

void HintRewardCoinPopup::UpdateUI(int coins) {
    if (MenuScene::Instance)
        if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance())
            front->HideDevIconAd();
    if (engine::Text* text = m_rewardCoinsTxt.get()) text->SetText(std::to_string(coins));
}

}  // namespace KelvoGame::Bubble::GameUI
