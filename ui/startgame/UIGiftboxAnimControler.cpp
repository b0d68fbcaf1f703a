/*
 * Runs the gift box's animations on track 0 and lets the button be used only while the box idles
 * unlocked. PlayInitAnim picks the first animation from the lock state, and its completion handler
 * moves on to the matching loop. PlayOpenAnim plays the opening, then reports to the caller and
 * hides the object.
 */
#include "ui/startgame/UIGiftboxAnimControler.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Button.h"

namespace KelvoGame::Bubble::GameUI {

void UIGiftboxAnimControler::Start() {
    if (engine::Button* button = m_giftboxBtn.get())
        button->onClick().Subscribe(this, &UIGiftboxAnimControler::OnGiftboxClick);
}

void UIGiftboxAnimControler::OnDestroy() {
    // Matches the subscription made in Start, so the button does not call into a destroyed
    // component.
    if (engine::Button* button = m_giftboxBtn.get())
        button->onClick().Unsubscribe(this, &UIGiftboxAnimControler::OnGiftboxClick);
}

void UIGiftboxAnimControler::SetButtonInteractable(bool interactable) {
    if (engine::Button* button = m_giftboxBtn.get()) button->SetInteractable(interactable);
}

void UIGiftboxAnimControler::PlayInitAnim(bool isLocked, bool isFistUnlock) {
    // Off by default; only the two ways into the idle animation switch it on again.
    SetButtonInteractable(false);
    gameObject()->SetActive(!isLocked);
    if (engine::GameObject* sign = m_noAds.get()) sign->SetActive(isLocked);
    engine::SkeletonAnimation* skeleton = m_animation.get();
    if (!skeleton) return;
    engine::TrackEntry* entry = nullptr;
    if (isLocked) {
        entry = skeleton->state().SetAnimation(0, m_entryLuckAnimationName, false);
    } else if (isFistUnlock) {
        entry = skeleton->state().SetAnimation(0, m_startUnLuckAnimationName, false);
    } else {
        // An already unlocked box has no entry animation to wait for, so it loops and can be
        // clicked at once.
        entry = skeleton->state().SetAnimation(0, m_idleAnimationName, true);
        SetButtonInteractable(true);
    }
    // One handler serves all three cases and tells them apart by the animation's name.
    if (entry) entry->complete.Subscribe(this, &UIGiftboxAnimControler::OnInitAnimComplete);
}

void UIGiftboxAnimControler::OnInitAnimComplete(engine::SkeletonAnimationState& state, int track, int) {
    const engine::TrackEntry* current = state.GetCurrent(track);
    // The name is copied because SetAnimation below replaces the current entry.
    const std::string name = current ? current->animationName() : std::string{};
    if (name == m_entryLuckAnimationName) {
        // The loops started here are new entries without a subscription, so they do not come back
        // to this handler.
        state.SetAnimation(0, m_luckedAnimationName, true);
    } else if (name == m_startUnLuckAnimationName) {
        state.SetAnimation(0, m_idleAnimationName, true);
        SetButtonInteractable(true);
    }
    gameObject()->SetActive(true);
}

void UIGiftboxAnimControler::PlayOpenAnim(std::function<void()> onCompleted) {
    // Stored before the animation is set, because without a skeleton or an entry Opened runs
    // within this same call and needs it.
    m_onOpened = std::move(onCompleted);
    engine::SkeletonAnimation* skeleton = m_animation.get();
    engine::TrackEntry* entry =
        skeleton ? skeleton->state().SetAnimation(0, m_startOpenAnimationName, false) : nullptr;
    if (entry)
        entry->complete.Subscribe(this, &UIGiftboxAnimControler::OnOpenAnimComplete);
    else
        Opened();
}

void UIGiftboxAnimControler::OnOpenAnimComplete(engine::SkeletonAnimationState&, int, int) {
    Opened();
}

void UIGiftboxAnimControler::Opened() {
    // The member is emptied before the call, so one callback runs at most once, and a new one
    // stored from inside it is not lost.
    if (std::function<void()> opened = std::exchange(m_onOpened, {})) opened();
    // Hidden only after the callback, which therefore still finds the box's object as it was.
    gameObject()->SetActive(false);
}

}  // namespace KelvoGame::Bubble::GameUI
