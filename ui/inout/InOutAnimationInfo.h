#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "ui/inout/UIAnimationType.h"

namespace KelvoGame::UI::InOut {

struct InOutAnimationInfo;
struct InOutAnimationSetInfo;

// Raised with the set and whether it ran instantly.
using TriggerEventSet = engine::Event<const InOutAnimationSetInfo&, bool>;
// Raised with the one entry.
using TriggerEventBase = engine::Event<const InOutAnimationInfo&>;

// One tween of a set, as the scene gives it.
struct InOutAnimationRawInfo {
    bool enabled = false;
    MoveType moveType = MoveType::ParentPosition;  // Move only
    engine::Vector3 targetValue = engine::Vector3::zero();
    engine::Vector3 targetValueAdjust = engine::Vector3::zero();  // Move only
    engine::Ease easeType = engine::Ease::OutBack;
    float time = 0.5f;
    float delay = 0.0f;
};

struct InOutAnimationInfo : InOutAnimationRawInfo {
    engine::Tweener tweener;  // the running tween; empty when idle
    UIBaseAnimationType m_baseAnimType = UIBaseAnimationType::Move;
    InOutAnimationSetInfo* m_animSet = nullptr;
    TriggerEventBase m_onStartTriggerEvent;
    TriggerEventBase m_onCompleteTriggerEvent;
};

struct InOutAnimationSetInfo {
    UIAnimationType m_type = UIAnimationType::In;
    TriggerEventSet m_onAnimtionStartEvent;
    TriggerEventSet m_onAnimtionCompleteEvent;
    std::array<InOutAnimationInfo, kBaseAnimationTypeCount> m_animations;

    InOutAnimationInfo& operator[](UIBaseAnimationType kind) { return m_animations[static_cast<int>(kind)]; }
    const InOutAnimationInfo& operator[](UIBaseAnimationType kind) const {
        return m_animations[static_cast<int>(kind)];
    }
};

}  // namespace KelvoGame::UI::InOut
