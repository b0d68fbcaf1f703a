/*
 * Turns the animation events of a popup into calls to the two advert hooks of a derived class. The
 * end of the In animation leads to `ShowNativeLook` and the start of the Out animation to
 * `HideNativeLook`, both just in advert mode. A derived class picks the mode with
 * `SetNativeAdsMode` before the popup has finished coming in.
 */
#include "ui/gameui/UIAdvertPopup.h"

#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

using UI::InOut::UIAnimationType;

void UIAdvertPopup::Start() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionCompleteEvent.Subscribe(this, &UIAdvertPopup::OnShowAnimComplete);
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionStartEvent.Subscribe(this, &UIAdvertPopup::OnHideAnimStart);
    }
}

void UIAdvertPopup::OnDestroy() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionCompleteEvent.Unsubscribe(this, &UIAdvertPopup::OnShowAnimComplete);
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionStartEvent.Unsubscribe(this, &UIAdvertPopup::OnHideAnimStart);
    }
}

void UIAdvertPopup::OnShowAnimComplete(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (_isNativeAdsMode) ShowNativeLook();
}

// The mode is read again here, so it must not change while the popup is up: switching it off in
// between would skip the hide and leave the advert showing.
void UIAdvertPopup::OnHideAnimStart(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (_isNativeAdsMode) HideNativeLook();
}

}  // namespace KelvoGame::Bubble::GameUI
