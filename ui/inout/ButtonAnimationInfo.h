/*
 * Describes a button's animations in three layers: plain settings, the same settings with running
 * state and events, and a set with one entry for each base animation kind. WireAnimationSets fits
 * an array of these sets and fills in each set's type and each entry's kind and back pointer.
 */
#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweener.h"
#include "ui/inout/UIAnimationType.h"
#include "ui/inout/UIButtonAnimType.h"

namespace KelvoGame::UI::InOut {

// Declared ahead because the event types below name them before they are defined.
struct ButtonAnimationInfo;
struct ButtonAnimationSetInfo;

using ButtonTriggerEventSet = engine::Event<const ButtonAnimationSetInfo&>;
using ButtonTriggerEventBase = engine::Event<const ButtonAnimationInfo&>;

// One tween of a button's set, as the scene gives it: a punch in the Click set, a loop in the others.
struct ButtonAnimationRawInfo {
    bool enabled = false;
    engine::Vector3 targetValue = engine::Vector3::zero();
    engine::Vector3 targetValueAdjust = engine::Vector3::zero();
    engine::Ease easeType = engine::Ease::OutBack;
    int loops = -1;  // endless
    engine::LoopType loopType = engine::LoopType::Yoyo;
    float time = 0.5f;
    float delay = 0.0f;
    bool punchSnapping = false;
    int punchVibrato = 4;
    float punchElasticity = 0.5f;
};

struct ButtonAnimationInfo : ButtonAnimationRawInfo {
    engine::Tweener tween;  // the running tween; empty when idle
    UIBaseAnimationType m_baseAnimType = UIBaseAnimationType::Move;
    // The set that holds this entry, null until wired. A copied or moved set would keep pointers
    // to the old one, so it must be wired again.
    ButtonAnimationSetInfo* m_animSet = nullptr;
    ButtonTriggerEventBase m_onStartTriggerEvent;
    ButtonTriggerEventBase m_onCompleteTriggerEvent;
};

struct ButtonAnimationSetInfo {
    UIButtonAnimType m_type = UIButtonAnimType::Click;
    ButtonTriggerEventSet m_onAnimtionStartEvent;
    ButtonTriggerEventSet m_onAnimtionCompleteEvent;
    // The number of the kind is the index, so the order of UIBaseAnimationType decides each
    // entry's slot.
    std::array<ButtonAnimationInfo, kBaseAnimationTypeCount> m_animations;

    // There is no range check: the kind must be below kBaseAnimationTypeCount.
    ButtonAnimationInfo& operator[](UIBaseAnimationType kind) { return m_animations[static_cast<int>(kind)]; }
    const ButtonAnimationInfo& operator[](UIBaseAnimationType kind) const {
        return m_animations[static_cast<int>(kind)];
    }
};

}  // namespace KelvoGame::UI::InOut
