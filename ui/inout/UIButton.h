#pragma once
#include <array>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "ui/inout/ButtonAnimationInfo.h"
#include "ui/inout/UIPose.h"

namespace KelvoGame::UI::InOut {

// The game's button behaviour, beside an engine button: every click plays the click sound and a short
// punch, then raises the click event, or, on a closing button, tells the popup it lies in
// ("OnHideByButton") and hides it. It can also run endless loop animations (a pulse, a swing).
// Punches and loops run on unscaled time; the 0.1 s return of a punch to the start pose on game time.
class UIButton : public engine::Behaviour {
public:
    UIButton();

    engine::Event<> m_onClickEvent;
    bool m_animOnStart = false;         // play the Normal loop when the button first starts
    bool m_waitClickAnimFinsh = false;  // act only once the punch is over, taking no click meanwhile
    bool m_hideUIPopup = false;         // close the popup instead of raising the click
    std::array<ButtonAnimationSetInfo, kButtonAnimTypeCount> m_animationSetList;

    const InitialData& m_initialData() const { return m_pose.data; }

    // Click: the punch; the others: their loop.
    void PlayAnimation(UIButtonAnimType type);
    void PlayClickAnim(ButtonAnimationSetInfo& set);
    // The engine button's click.
    void OnClick();
    ButtonAnimationSetInfo& GetAnimationSet(UIButtonAnimType type) {
        return m_animationSetList[static_cast<int>(type)];
    }
    const ButtonAnimationSetInfo& GetAnimationSet(UIButtonAnimType type) const {
        return m_animationSetList[static_cast<int>(type)];
    }
    ButtonAnimationInfo& Entry(UIButtonAnimType type, UIBaseAnimationType kind) {
        return GetAnimationSet(type)[kind];
    }
    bool IsAnimationEnable(UIButtonAnimType type) const;
    bool IsAnimating(UIButtonAnimType type) const;
    void StopAnimation(UIButtonAnimType type, bool complete);
    void StopAllAnimation(bool complete);
    void FinishAllAnimation() { StopAllAnimation(true); }
    void SetTransformToStart() { m_pose.RestoreStart(); }
    void SetTransformFromAnimation(UIBaseAnimationType kind, const ButtonAnimationSetInfo& set);
    // The time and delay of the set's enabled entries, added up.
    float GetAnimtionTime(UIButtonAnimType type) const;
    virtual void SetupStartTransoform() { m_pose.Record(); }
    static engine::Transform* GetRootCanvasTransform(engine::Transform* placement) {
        return UIPose::RootCanvasTransformOf(placement);
    }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Routine ClickRoutine();
    void StartPunch(ButtonAnimationInfo& entry);
    void StartLoop(ButtonAnimationInfo& entry);
    // The second leg of a yoyo swing: from s - t to s + t and back, for the entry's loops.
    void StartSwing(ButtonAnimationInfo& entry);
    void Track(ButtonAnimationInfo& entry, engine::Tweener tween);
    void OnAnimationComplete(ButtonAnimationInfo& entry);

    UIPose m_pose{*this};
};

}  // namespace KelvoGame::UI::InOut
