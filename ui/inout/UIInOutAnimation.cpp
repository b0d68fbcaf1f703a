/*
 * Shows and hides one UI object by running the enabled tweens of its In or Out set together.
 * PlayAnimation stops the opposite set, activates the object, raises the start event and hands
 * each enabled entry to StartTween with an end value: the start pose for In, TargetOf for Out. The
 * tweens report to OnAnimationComplete, and the last one to finish closes the set, deactivating
 * the object after an Out if asked. The handle in each entry tells whether it is running, and the
 * recorded start pose is the fixed point that keeps repeated plays from drifting.
 */
#include "ui/inout/UIInOutAnimation.h"

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/inout/AnimationSets.h"

namespace KelvoGame::UI::InOut {

namespace {

using Kind = UIBaseAnimationType;

}  // namespace

UIInOutAnimation::UIInOutAnimation() {
    WireAnimationSets(m_animationSetList);
}

void UIInOutAnimation::Awake() {
    SetupStartTransoform();
}

void UIInOutAnimation::OnDestroy() {
    StopAllAnimation(false);
}

void UIInOutAnimation::Start() {
    if (m_animOnStart) PlayAnimation(UIAnimationType::In, false);
}

bool UIInOutAnimation::IsAnimationEnable(UIAnimationType type) const {
    return AnyEnabled(GetAnimationSet(type));
}

bool UIInOutAnimation::IsAnimating(UIAnimationType type) const {
    return AnyRunning(GetAnimationSet(type), &InOutAnimationInfo::tweener);
}

void UIInOutAnimation::PlayAnimation(UIAnimationType type, bool instant) {
    // Past this check the requested set is idle, so the stop below affects the opposite set.
    if (!IsAnimationEnable(type) || IsAnimating(type)) return;
    // An Out cut short by an In deactivates nothing: no completion runs.
    StopAllAnimation(false);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Under an inactive parent the object stays hidden even when active itself. The call then ends
    // with no event raised, though the object has been activated.
    if (!gameObject()->activeInHierarchy()) return;

    InOutAnimationSetInfo& set = GetAnimationSet(type);
    set.m_onAnimtionStartEvent.Raise(set, instant);
    if (instant) {
        // An instant In restores the start pose; an instant Out does not apply its targets and at
        // most deactivates the object. Either way start and completion are both raised, so
        // listeners need no special case.
        if (type == UIAnimationType::In)
            SetTransformToStart();
        else if (m_disableOnOut)
            gameObject()->SetActive(false);
        set.m_onAnimtionCompleteEvent.Raise(set, true);
        return;
    }
    for (InOutAnimationInfo& entry : set.m_animations) {
        if (!entry.enabled) continue;
        if (type == UIAnimationType::In) {
            // The jump happens now, not after the delay, so the object already waits at its far
            // position. Out has no jump and leaves from wherever the object is, even halfway
            // through an In.
            SetTransformFromAnimation(entry.m_baseAnimType, set);
            StartTween(entry, m_pose.StartOf(entry.m_baseAnimType));
        } else {
            StartTween(entry, TargetOf(entry));
        }
    }
}

void UIInOutAnimation::StopAnimation(UIAnimationType type, bool complete) {
    for (InOutAnimationInfo& entry : GetAnimationSet(type).m_animations) {
        if (!entry.tweener) continue;
        // A copy: the completion clears the record while the tween is being killed.
        const engine::Tweener running = entry.tweener;
        // When completing, entries later in the list still hold their handles, so the set is
        // reported by the last one and not once per entry. Completing an Out can therefore also
        // deactivate the object.
        running.Kill(complete);
        entry.tweener = {};
    }
}

void UIInOutAnimation::StopAllAnimation(bool complete) {
    StopAnimation(UIAnimationType::In, complete);
    StopAnimation(UIAnimationType::Out, complete);
}

void UIInOutAnimation::SetTransformFromAnimation(UIBaseAnimationType kind, const InOutAnimationSetInfo& set) {
    const InOutAnimationInfo& entry = set[kind];
    m_pose.Set(kind, entry.enabled ? TargetOf(entry) : m_pose.StartOf(kind));
}

engine::Vector3 UIInOutAnimation::TargetOf(const InOutAnimationInfo& entry) {
    if (entry.m_baseAnimType == Kind::Move) return GetTargetPosForMoveAnimation(entry);
    if (entry.m_baseAnimType == Kind::Fade) return {entry.targetValue.x, 0.0f, 0.0f};
    return entry.targetValue;
}

engine::Vector3 UIInOutAnimation::GetTargetPosForMoveAnimation(const InOutAnimationInfo& entry) {
    const auto* parent = dynamic_cast<const engine::RectTransform*>(transform()->parent());
    const engine::Vector3 a = entry.targetValueAdjust;
    const engine::Vector3 t = entry.targetValue;
    // ParentPosition reads the parent below, so it needs a UI parent. Without one, both of these
    // types answer with the current position.
    if (!parent && (entry.moveType == MoveType::ParentPosition || entry.moveType == MoveType::LocalPosition))
        return transform()->localPosition();
    // Without a UI parent the size counts as zero: the edge types fall back to the start position
    // plus the adjustment, the corner and middle types to the adjustment alone.
    const float w = parent ? parent->rect().width : 0.0f;
    const float h = parent ? parent->rect().height : 0.0f;
    const engine::Vector3 s = m_pose.data.startAnchoredPosition;
    switch (entry.moveType) {
        case MoveType::ParentPosition: {
            const engine::Vector2 p = parent->anchoredPosition();
            return {p.x + a.x, p.y + a.y, 0.0f};
        }
        case MoveType::LocalPosition:
            return {t.x + a.x, t.y + a.y, 0.0f};
        case MoveType::TopScreenEdge:
            // With start y 100, parent height 1920 and adjustment 50 the target is y 2070. The
            // edges build on the recorded start, not the current position, so replaying gives the
            // same target.
            return {s.x + a.x, s.y + h + a.y, 0.0f};
        case MoveType::RightScreenEdge:
            return {s.x + w + a.x, s.y + a.y, 0.0f};
        case MoveType::BottomScreenEdge:
            return {s.x + a.x, s.y - h + a.y, 0.0f};
        case MoveType::LeftScreenEdge:
            return {s.x - w + a.x, s.y + a.y, 0.0f};
        case MoveType::TopLeft:
            // From here on the start position plays no part: a parent of 800 by 600 without
            // adjustment gives (-800, 600).
            return {-w + a.x, h + a.y, 0.0f};
        case MoveType::TopCenter:
            return {a.x, h + a.y, 0.0f};
        case MoveType::TopRight:
            return {w + a.x, h + a.y, 0.0f};
        case MoveType::MiddleLeft:
            return {-w + a.x, a.y, 0.0f};
        case MoveType::MiddleCenter:
            return {a.x, a.y, 0.0f};
        case MoveType::MiddleRight:
            return {w + a.x, a.y, 0.0f};
        case MoveType::BottomLeft:
            return {-w + a.x, -h + a.y, 0.0f};
        case MoveType::BottomCenter:
            return {a.x, -h + a.y, 0.0f};
        case MoveType::BottomRight:
            return {w + a.x, -h + a.y, 0.0f};
    }
    // Reached for a moveType value outside the named ones; the move then has the start position as
    // its target.
    return s;
}

void UIInOutAnimation::StartTween(InOutAnimationInfo& entry, engine::Vector3 to) {
    engine::Tweener tween;
    switch (entry.m_baseAnimType) {
        case Kind::Move:
            tween = m_pose.TweenAnchored(to, entry.time);
            break;
        case Kind::Scale:
            tween = engine::DOScale(transform(), to, entry.time);
            break;
        case Kind::Rotate:
            tween = engine::DORotate(transform(), to, entry.time, engine::RotateMode::FastBeyond360);
            break;
        case Kind::Fade:
            if (engine::CanvasGroup* group = m_pose.canvasGroup()) {
                tween = engine::DOFade(group, to.x, entry.time);
                break;
            }
            // The entry keeps an empty handle, so the other tweens of the set do not wait for it
            // in OnAnimationComplete.
            engine::Log::Warning("UIInOutAnimation: no canvas group to fade on ", gameObject()->name());
            return;
    }
    InOutAnimationInfo* record = &entry;
    entry.tweener = tween.SetDelay(entry.delay)
                        .SetEase(entry.easeType)
                        .SetUpdate(true)
                        .OnStart([record] { record->m_onStartTriggerEvent.Raise(*record); })
                        .OnComplete([this, record] {
                            // Raised before the handle is cleared, so the set still counts as
                            // animating for this listener.
                            record->m_onCompleteTriggerEvent.Raise(*record);
                            OnAnimationComplete(*record);
                        });
}

void UIInOutAnimation::OnAnimationComplete(InOutAnimationInfo& entry) {
    // Must come before the check, or the entry would find its own handle and the set would never
    // be reported.
    entry.tweener = {};
    InOutAnimationSetInfo& set = *entry.m_animSet;
    for (const InOutAnimationInfo& other : set.m_animations)
        if (other.tweener) return;
    engine::Log::Info("OnAnimationComplete ", ToName(set.m_type));
    // Deactivation comes before the event, so a listener that shows the object again is not
    // undone. All handles are empty by now, so it may also start either set.
    if (set.m_type == UIAnimationType::Out && m_disableOnOut) gameObject()->SetActive(false);
    set.m_onAnimtionCompleteEvent.Raise(set, false);
}

}  // namespace KelvoGame::UI::InOut
