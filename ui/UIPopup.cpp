/*
 * Runs the life of one popup: Awake places it, prepares its animations, registers it and usually
 * deactivates it. Show activates it and plays the In animations. Hide plays the Out animations,
 * and the popup is deactivated when the main one reports completion through
 * OnAnimtionHideComplete. The active state of the game object decides whether the popup counts as
 * shown, so both Show and Hide test it first.
 */
#include "ui/UIPopup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::UI {

namespace {

using InOut::UIAnimationType;
using InOut::UIInOutAnimation;

}  // namespace

// The table is built on the first call and shared by all popups, which makes returning its address
// valid for the rest of the run.
const engine::MessageTable* UIPopup::messageTable() const {
    static const engine::MessageTable table{{{"OnBackKeyPressed", &UIPopup::OnBackKeyPressed}}};
    return &table;
}

void UIPopup::Awake() {
    // A RectTransform takes the position relative to its anchors, any other transform as a plain
    // local position.
    if (m_useCustomPosition) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
            rect->SetAnchoredPosition3D(m_customPosition);
        else
            transform()->SetLocalPosition(m_customPosition);
    }
    // Has to run before the popup is deactivated below, because it collects only active
    // animations.
    SetupAnimations();
    if (UIManager* manager = UIManager::Instance()) manager->AddPopup(this);
    if (m_disableOnAwake) {
        // A popup that begins hidden must not be opened by Start, which calls Show when this is
        // set.
        m_animOnStart = false;
        gameObject()->SetActive(false);
    }
}

void UIPopup::SetupAnimations() {
    m_allAnimationList.clear();
    for (UIInOutAnimation* animation : GetComponentsInChildren<UIInOutAnimation>(/*includeInactive=*/false))
        m_allAnimationList.emplace_back(animation);
    if (!m_mainAnimation && !m_allAnimationList.empty()) m_mainAnimation = m_allAnimationList.front();
    // The popup itself starts its animations and decides when to deactivate, so their own switches
    // for both are turned off.
    for (const auto& animation : m_allAnimationList) {
        animation->m_disableOnOut = false;
        animation->m_animOnStart = false;
    }
    // The others first, then the backdrop, the main one last.
    const auto rank = [this](const engine::Ref<UIInOutAnimation>& animation) {
        // Since the sort is stable, animations of equal rank keep the order they were found in:
        // main, A, overlay, B becomes A, B, overlay, main.
        if (animation == m_mainAnimation) return 2;
        return animation == m_overlayAnimation ? 1 : 0;
    };
    std::stable_sort(m_allAnimationList.begin(), m_allAnimationList.end(),
                     [&](const auto& l, const auto& r) { return rank(l) < rank(r); });
    if (UIInOutAnimation* main = m_mainAnimation.get())
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionCompleteEvent.Subscribe(this, &UIPopup::OnAnimtionHideComplete);
    if (UIInOutAnimation* overlay = m_overlayAnimation.get())
        if (auto* button = overlay->GetComponent<engine::Button>())
            button->onClick().Subscribe(this, &UIPopup::OnOverlayerClick);
}

void UIPopup::Start() {
    if (m_animOnStart) Show(false, true);
}

// Undoes the subscriptions of SetupAnimations. The references are tested again because an
// animation may have gone before the popup, and the manager is asked for only if it still exists.
void UIPopup::OnDestroy() {
    if (UIInOutAnimation* main = m_mainAnimation.get())
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionCompleteEvent.Unsubscribe(this, &UIPopup::OnAnimtionHideComplete);
    if (UIInOutAnimation* overlay = m_overlayAnimation.get())
        if (auto* button = overlay->GetComponent<engine::Button>())
            button->onClick().Unsubscribe(this, &UIPopup::OnOverlayerClick);
    if (UIManager::HasInstance()) UIManager::Instance()->RemovePopup(this);
}

void UIPopup::Show(bool instant, bool ignoreActive) {
    if (gameObject()->activeSelf()) {
        // A running Out of the main animation completes here, which may deactivate the popup.
        for (const auto& animation : m_allAnimationList)
            if (animation) animation->StopAllAnimation(true);
        // Tested a second time because completing an Out above may have deactivated the popup. In
        // that case it carries on and opens afresh, so showing a popup that is on its way out
        // brings it back.
        if (gameObject()->activeSelf() && !ignoreActive) {
            transform()->SetAsLastSibling();
            return;
        }
    }
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    for (const auto& animation : m_allAnimationList)
        if (animation) animation->PlayAnimation(UIAnimationType::In, instant);
    BroadcastMessage("ShowPopupAnimation", instant);
}

void UIPopup::Hide(bool instant) {
    if (!gameObject()->activeSelf()) return;
    UIInOutAnimation* main = m_mainAnimation.get();
    // A second Hide during the Out animation skips to its end instead of starting it again.
    if (main && main->IsAnimating(UIAnimationType::Out)) {
        for (const auto& animation : m_allAnimationList)
            if (animation) animation->StopAllAnimation(true);
        return;
    }
    for (const auto& animation : m_allAnimationList)
        if (animation) animation->PlayAnimation(UIAnimationType::Out, instant);
    BroadcastMessage("HidePopupAnimation", instant);
    // Without an Out of the main animation no completion would ever come: the popup would stay up,
    // taking the pointer, while every caller waits for it to go.
    if (m_disableOnHide && (!main || !main->IsAnimationEnable(UIAnimationType::Out)))
        gameObject()->SetActive(false);
}

// HidePopup in the manager also takes the popup off the stack and shows the one below, which a
// plain Hide would not do.
void UIPopup::OnBackKeyPressed() {
    if (!m_hideOnBackKey) return;
    if (UIManager* manager = UIManager::Instance()) manager->HidePopup(this, false);
}

// Called for the main animation only; the others may end earlier or later without any effect on
// the popup.
void UIPopup::OnAnimtionHideComplete(const InOut::InOutAnimationSetInfo&, bool) {
    if (m_disableOnHide) gameObject()->SetActive(false);
}

void UIPopup::OnOverlayerClick() {
    Hide(false);
}

// Gives null both when there is no popup beside the component and when the popup has no main
// animation.
InOut::UIInOutAnimation* MainAnimationOf(const engine::Component& content) {
    const UIPopup* popup = content.GetComponent<UIPopup>();
    return popup ? popup->m_mainAnimation.get() : nullptr;
}

}  // namespace KelvoGame::UI
