/*
 * Hides the native advert at the start of the popup's own in animation, and passes the button's
 * tap on after the click sound. The animation link lasts from Awake to OnDestroy, while the tap
 * listeners last until the popup is disabled.
 */
#include "ui/gameui/UIRatePopup.h"

#include "app/audio/AudioManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using UI::InOut::UIAnimationType;

// Null when the content has no main animation, and the callers then skip the link. Otherwise it
// points at the animation's own set, so a handler added through it is on the set itself.
UI::InOut::InOutAnimationSetInfo* InSet(const engine::Component& content) {
    UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(content);
    return main ? &main->GetAnimationSet(UIAnimationType::In) : nullptr;
}

}  // namespace

void UIRatePopup::Awake() {
    if (UI::InOut::InOutAnimationSetInfo* in = InSet(*this))
        in->m_onAnimtionStartEvent.Subscribe(this, &UIRatePopup::OnPopupIn);
}

void UIRatePopup::OnDestroy() {
    if (UI::InOut::InOutAnimationSetInfo* in = InSet(*this))
        in->m_onAnimtionStartEvent.Unsubscribe(this, &UIRatePopup::OnPopupIn);
}

void UIRatePopup::OnDisable() {
    m_onButtonFreeClickEvent.Clear();
}

void UIRatePopup::OnPopupIn(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance())
        front->NativeAdHide();
}

void UIRatePopup::OnButtonFreeClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onButtonFreeClickEvent.Raise();
}

}  // namespace KelvoGame::Bubble::GameUI
