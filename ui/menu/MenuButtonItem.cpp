/*
 * Runs the open and close state machine of a menu item, while derived classes supply the poses and
 * tweens. Show and Hide act only in the states they can leave, and either pose the item at once or
 * start a sequence whose completion callback settles the state. The item is made visible before a
 * show and invisible after a hide. The state begins as Openned, so a first instant Hide takes
 * effect.
 */
#include "ui/menu/MenuButtonItem.h"

#include <cmath>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Menu {

namespace {

constexpr float kWhole = 1.0f;

bool IsWhole(float t) {
    return std::fabs(t - kWhole) < 1e-4f;
}

}  // namespace

void MenuButtonItem::Show(bool instant) {
    float t = kWhole;
    if (_state == PanelState::Closing) {
        if (!m_hideSequeue.IsActive()) return;
        const float done = m_hideSequeue.ElapsedPercentage(true);
        m_hideSequeue.Kill();
        // Settling the interrupted hide sets Closed, which the test below needs to let the show go
        // on. The item is switched off here and on again by SetShown(true).
        OnHideComplete();
        t = kWhole - done;
    }
    if (_state != PanelState::Closed) return;
    SetShown(true);
    if (instant) {
        PoseOpen();
        _state = PanelState::Openned;
        m_showSequeue = {};
        return;
    }
    _state = PanelState::Openning;
    DoShowAimation(t);
}

void MenuButtonItem::Hide(bool instant) {
    float t = kWhole;
    if (_state == PanelState::Openning) {
        if (!m_showSequeue.IsActive()) return;
        const float done = m_showSequeue.ElapsedPercentage(true);
        m_showSequeue.Kill();
        _state = PanelState::Openned;
        t = kWhole - done;
    } else if (_state != PanelState::Openned) {
        return;
    }
    if (instant) {
        PoseClosed();
        OnHideComplete();
        return;
    }
    _state = PanelState::Closing;
    DoHideAnimation(t);
}

void MenuButtonItem::OnShowComplete() {
    _state = PanelState::Openned;
    m_showSequeue = {};
}

void MenuButtonItem::OnHideComplete() {
    _state = PanelState::Closed;
    SetShown(false);
    m_hideSequeue = {};
}

void MenuButtonItem::DoShowAimation(float t) {
    // The delay belongs to a full motion only: with the default 0.5 s, t = 1 runs 0.5 s after
    // m_showDelay, while t = 0.6 runs 0.3 s and starts at once.
    m_showSequeue = Run(m_showDuration * t, IsWhole(t) && UsesDelays() ? m_showDelay : 0.0f, true);
}

void MenuButtonItem::DoHideAnimation(float t) {
    m_hideSequeue = Run(m_hideDuration * t, IsWhole(t) && UsesDelays() ? m_hideDelay : 0.0f, false);
}

engine::Sequence MenuButtonItem::Run(float duration, float delay, bool show) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (show)
        AddShowTweens(sequence, duration);
    else
        AddHideTweens(sequence, duration);
    engine::Ref<MenuButtonItem> self = this;
    // The target set here is what Kill(this) in OnDestroy finds the sequence by. The callback also
    // tests its own Ref before it touches the item.
    sequence.SetDelay(delay).SetEase(engine::Ease::Linear).SetTarget(this).OnComplete([self, show] {
        if (!self) return;
        if (show)
            self->OnShowComplete();
        else
            self->OnHideComplete();
    });
    return sequence;
}

void MenuButtonItem::OnDestroy() {
    engine::Tweens::Kill(this);
}

}  // namespace KelvoGame::Bubble::Menu
