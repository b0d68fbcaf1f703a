/*
 * Holds back a child animator until the popup's In animation has finished. Each enabling switches
 * it off and the In set's completion switches it on, so a reopened popup starts the same way
 * again.
 */
#include "ui/gameui/UIToturialPopup.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

using UI::InOut::UIAnimationType;

void UIToturialPopup::Awake() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this))
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionCompleteEvent.Subscribe(this, &UIToturialPopup::OnInAnimationComplete);
}

void UIToturialPopup::OnDestroy() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this))
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionCompleteEvent.Unsubscribe(this, &UIToturialPopup::OnInAnimationComplete);
}

void UIToturialPopup::OnEnable() {
    SetAnimatorEnabled(false);
}

void UIToturialPopup::OnInAnimationComplete(const UI::InOut::InOutAnimationSetInfo&, bool) {
    SetAnimatorEnabled(true);
}

// Looks the animator up on each call and does nothing when there is none. Only the one the search
// returns is switched; further animators would not be held back.
void UIToturialPopup::SetAnimatorEnabled(bool enabled) {
    if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>(true))
        animator->SetEnabled(enabled);
}

// Goes straight to the popup component on this object; without one the tap has no effect.
void UIToturialPopup::OnTouchPanelCLK() {
    if (UI::UIPopup* popup = GetComponent<UI::UIPopup>()) popup->Hide(false);
}

}  // namespace KelvoGame::Bubble::GameUI
