/*
 * Connects two handlers of a popup's content to the popup's main animation and disconnects them
 * again. Both functions find the animation from the content component, so the pair works on the
 * same events as long as that lookup gives the same animation. Each subscription should be matched
 * by an unsubscription with the same target and handlers before the target goes away.
 */
#pragma once
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

// Ties a popup content component to its popup's main animation: `onIn` when the In animation has
// completed, `onOut` when the Out animation starts.
template <typename T>
void SubscribePopupAnimations(const engine::Component& content, T* target,
                              void (T::*onIn)(const UI::InOut::InOutAnimationSetInfo&, bool),
                              void (T::*onOut)(const UI::InOut::InOutAnimationSetInfo&, bool)) {
    UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(content);
    // Content without a main animation gets no callbacks, and the caller is not told.
    if (!main) return;
    main->GetAnimationSet(UI::InOut::UIAnimationType::In).m_onAnimtionCompleteEvent.Subscribe(target, onIn);
    main->GetAnimationSet(UI::InOut::UIAnimationType::Out).m_onAnimtionStartEvent.Subscribe(target, onOut);
}

// The handlers may be private members of `T`: access is checked where the caller forms the member
// pointers, not in this template.
template <typename T>
void UnsubscribePopupAnimations(const engine::Component& content, T* target,
                                void (T::*onIn)(const UI::InOut::InOutAnimationSetInfo&, bool),
                                void (T::*onOut)(const UI::InOut::InOutAnimationSetInfo&, bool)) {
    UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(content);
    if (!main) return;
    main->GetAnimationSet(UI::InOut::UIAnimationType::In).m_onAnimtionCompleteEvent.Unsubscribe(target, onIn);
    main->GetAnimationSet(UI::InOut::UIAnimationType::Out).m_onAnimtionStartEvent.Unsubscribe(target, onOut);
}

}  // namespace KelvoGame::Bubble::GameUI
