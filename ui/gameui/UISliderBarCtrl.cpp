/*
 * Slides a tabbed panel in and out through four states: Closed, Openning, Openned and Closing. A
 * tab tap picks the content and asks the panel to open; a tap on the overlay closes it. Both moves
 * end in OnOpened or OnClosed, run by the tween or called directly when nothing is animated, and
 * m_moverTween holds the move under way. Start must run first: it numbers the tabs and records the
 * x that CloseSlider returns to.
 */
#include "ui/gameui/UISliderBarCtrl.h"

#include "engine/runtime/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble::GameUI {

void UISliderBarCtrl::Start() {
    for (int i = 0; i < static_cast<int>(m_sliderItems.size()); ++i) {
        SliderItem& item = m_sliderItems[i];
        item.m_index = i;
        if (item.m_button)
            item.m_button->onClick().Subscribe(
                engine::Delegate<void()>::FromCallable([this, i] { OnTabClick(i); }));
        if (item.m_selectedImage) item.m_selectedImage->SetEnabled(false);
        if (item.m_contentTr) item.m_contentTr->gameObject()->SetActive(false);
    }
    _state = PanelState::Closed;
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
    _selectedIndex = 0;
    // Where the panel stands at the start counts as closed; the open position is x 0.
    if (m_moverTr) _defaultClosedX = m_moverTr->anchoredPosition().x;
    if (m_overlayObject) {
        if (auto* button = m_overlayObject->GetComponent<engine::Button>())
            button->onClick().Subscribe(this, &UISliderBarCtrl::OnOverlayClick);
        m_overlayObject->SetActive(false);
    }
    if (m_contentRootObject) m_contentRootObject->SetActive(false);
}

void UISliderBarCtrl::OnDestroy() {
    // Killed without completing, because the completion captures this and would run on an object
    // being destroyed.
    m_moverTween.Kill(false);
    if (m_overlayObject)
        if (auto* button = m_overlayObject->GetComponent<engine::Button>())
            button->onClick().Unsubscribe(this, &UISliderBarCtrl::OnOverlayClick);
}

void UISliderBarCtrl::OnTabClick(int index) {
    SetFocusTab(index);
    SwitchContent(index);
    OpenSlider(true, false);
}

void UISliderBarCtrl::OnOverlayClick() {
    CloseSlider(true);
}

void UISliderBarCtrl::OpenSlider(bool withAnim, bool showLast) {
    if (_state == PanelState::Closing) {
        // A copy: the completion clears the field while the tween is being killed.
        const engine::Tweener closing = m_moverTween;
        // Completing the close runs OnClosed at once, which sets Closed and lets the check below
        // pass.
        closing.Kill(true);
    }
    // When the panel is open already, a tab tap ends here and has only switched the content; an
    // opening move under way is left to finish.
    if (_state != PanelState::Closed) return;
    if (showLast) SwitchContent(_selectedIndex < 0 ? 0 : _selectedIndex);
    SetInput(false);
    _state = PanelState::Openning;
    if (m_overlayObject) m_overlayObject->SetActive(true);
    if (m_contentRootObject) m_contentRootObject->SetActive(true);
    if (withAnim && m_moverTr) {
        m_moverTween =
            engine::DOAnchorPosX(m_moverTr.get(), 0.0f, m_animDuration).OnComplete([this] { OnOpened(); });
        return;
    }
    if (m_moverTr) m_moverTr->SetAnchoredPosition({0.0f, m_moverTr->anchoredPosition().y});
    OnOpened();
}

void UISliderBarCtrl::OnOpened() {
    m_moverTween = {};
    _state = PanelState::Openned;
    SetInput(true);
}

void UISliderBarCtrl::CloseSlider(bool withAnim) {
    // An overlay tap during the opening move is dropped, not kept for later.
    if (_state != PanelState::Openned) return;
    _state = PanelState::Closing;
    if (withAnim && m_moverTr) {
        m_moverTween =
            engine::DOAnchorPosX(m_moverTr.get(), _defaultClosedX, m_animDuration).OnComplete([this] {
                OnClosed();
            });
        return;
    }
    if (m_moverTr) m_moverTr->SetAnchoredPosition({_defaultClosedX, m_moverTr->anchoredPosition().y});
    OnClosed();
}

void UISliderBarCtrl::OnClosed() {
    m_moverTween = {};
    _state = PanelState::Closed;
    if (m_overlayObject) m_overlayObject->SetActive(false);
    if (m_contentRootObject) m_contentRootObject->SetActive(false);
    // Tab numbers start at 0, so -1 matches none and clears every mark. _selectedIndex stays, so a
    // later open with showLast finds the same content.
    SetFocusTab(-1);
}

void UISliderBarCtrl::SwitchContent(int index) {
    if (index < 0 || index >= static_cast<int>(m_sliderItems.size())) return;
    engine::Transform* shown = m_sliderItems[index].m_contentTr.get();
    // Start leaves _selectedIndex at 0 with its content hidden, so the active check lets the first
    // tap on tab 0 through. Going from 0 to 2 then hides content 0 and shows content 2.
    if (index == _selectedIndex && shown && shown->gameObject()->activeSelf()) return;
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(m_sliderItems.size()) &&
        _selectedIndex != index)
        if (engine::Transform* previous = m_sliderItems[_selectedIndex].m_contentTr.get())
            previous->gameObject()->SetActive(false);
    _selectedIndex = index;
    if (shown) shown->gameObject()->SetActive(true);
}

void UISliderBarCtrl::SetFocusTab(int index) {
    for (const SliderItem& item : m_sliderItems)
        if (item.m_selectedImage) item.m_selectedImage->SetEnabled(item.m_index == index);
}

void UISliderBarCtrl::SetInput(bool on) {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->SetInteractable(on);
}

}  // namespace KelvoGame::Bubble::GameUI
