#pragma once
#include <array>

#include "engine/scene/Behaviour.h"
#include "ui/inout/InOutAnimationInfo.h"
#include "ui/inout/UIPose.h"

namespace KelvoGame::UI::InOut {

// Brings one UI object onto the screen and takes it off again: an In set and an Out set of up to four
// tweens each (move, scale, rotate, fade), on unscaled time, so they run while the game is paused. In
// tweens jump to their targets and come back to the start pose recorded when the component was
// created; Out tweens go to their targets. A set runs from idle only, and starting one stops whatever
// runs without its completions. The object carries a canvas group when a fade is used.
class UIInOutAnimation : public engine::Behaviour {
public:
    UIInOutAnimation();

    bool m_disableOnOut = true;  // deactivate the object when the Out set completes
    bool m_animOnStart = false;  // play the In set when the component first starts
    std::array<InOutAnimationSetInfo, kAnimationTypeCount> m_animationSetList;

    const InitialData& m_initialData() const { return m_pose.data; }

    void PlayAnimation(UIAnimationType type, bool instant);
    InOutAnimationSetInfo& GetAnimationSet(UIAnimationType type) {
        return m_animationSetList[static_cast<int>(type)];
    }
    const InOutAnimationSetInfo& GetAnimationSet(UIAnimationType type) const {
        return m_animationSetList[static_cast<int>(type)];
    }
    // One entry, for the scenes that set the values.
    InOutAnimationInfo& Entry(UIAnimationType type, UIBaseAnimationType kind) {
        return GetAnimationSet(type)[kind];
    }
    bool IsAnimationEnable(UIAnimationType type) const;
    bool IsAnimating(UIAnimationType type) const;
    // Kills the set's running tweens, first jumping each to its end and completing it when asked.
    void StopAnimation(UIAnimationType type, bool complete);
    void StopAllAnimation(bool complete);
    void FinishAllAnimation() { StopAllAnimation(true); }
    void SetTransformToStart() { m_pose.RestoreStart(); }
    void SetTransformFromAnimation(UIBaseAnimationType kind, const InOutAnimationSetInfo& set);
    engine::Vector3 GetTargetPosForMoveAnimation(const InOutAnimationInfo& entry);
    virtual void SetupStartTransoform() { m_pose.Record(); }
    static engine::Transform* GetRootCanvasTransform(engine::Transform* placement) {
        return UIPose::RootCanvasTransformOf(placement);
    }

private:
    void Awake() override;
    void Start() override;
    // The tweens' completions call back into this component.
    void OnDestroy() override;

    engine::Vector3 TargetOf(const InOutAnimationInfo& entry);
    void StartTween(InOutAnimationInfo& entry, engine::Vector3 to);
    void OnAnimationComplete(InOutAnimationInfo& entry);

    UIPose m_pose{*this};
};

}  // namespace KelvoGame::UI::InOut
