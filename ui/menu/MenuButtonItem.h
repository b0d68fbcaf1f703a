#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "goals/PanelState.h"

namespace KelvoGame::Bubble::Menu {

// A part of the expandable menu button that comes out and goes back: Closed -> Openning -> Openned ->
// Closing -> Closed. A reversal part-way keeps the motion continuous: a hide that starts during a show
// runs for what is left of the hide time, from where the show stopped, and the reverse.
class MenuButtonItem : public engine::Behaviour {
public:
    float m_showDuration = 0.5f;
    float m_showDelay = 0.0f;  // only before a full show
    float m_hideDuration = 0.5f;
    float m_hideDelay = 0.0f;  // only before a full hide

    PanelState m_state() const { return _state; }
    bool m_isOn() const { return _state == PanelState::Openned || _state == PanelState::Openning; }

    void Show(bool instant);
    void Hide(bool instant);
    void OnShowComplete();
    void OnHideComplete();
    // `t`: the share of the full time the motion takes.
    void DoShowAimation(float t);
    void DoHideAnimation(float t);

protected:
    // What the item shows or hides, and how it looks at each end and moves between them.
    virtual void SetShown(bool shown) = 0;
    virtual void PoseOpen() = 0;
    virtual void PoseClosed() = 0;
    virtual void AddShowTweens(engine::Sequence& sequence, float duration) = 0;
    virtual void AddHideTweens(engine::Sequence& sequence, float duration) = 0;
    virtual bool UsesDelays() const { return true; }

private:
    void OnDestroy() override;
    engine::Sequence Run(float duration, float delay, bool show);

    PanelState _state = PanelState::Openned;
    engine::Sequence m_showSequeue;
    engine::Sequence m_hideSequeue;
};

}  // namespace KelvoGame::Bubble::Menu
