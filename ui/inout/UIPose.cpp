/*
 * Reads, records and writes the four animated values of one object, hiding whether it has a UI
 * placement and a canvas group. Record fills the start pose, StartOf hands it out by kind and Set
 * writes a value back in the same form. Every value travels as a Vector3, with alpha in x.
 */
#include "ui/inout/UIPose.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::UI::InOut {

engine::Transform* UIPose::transform() const {
    return m_owner.transform();
}

engine::RectTransform* UIPose::rectTransform() {
    // Called for its lookup, which fills m_rect as well; the result is not needed here.
    canvasGroup();
    return m_rect.get();
}

engine::CanvasGroup* UIPose::canvasGroup() {
    if (!m_looked) {
        // Set even when nothing is found, so the lookup runs once and a canvas group added later
        // is not noticed.
        m_looked = true;
        m_rect = dynamic_cast<engine::RectTransform*>(m_owner.transform());
        m_group = m_owner.GetComponent<engine::CanvasGroup>();
    }
    return m_group.get();
}

engine::Transform* UIPose::RootCanvasTransformOf(engine::Transform* placement) {
    for (engine::Transform* at = placement; at; at = at->parent()) {
        const engine::Canvas* canvas = at->GetComponent<engine::Canvas>();
        // Nested canvases are passed over; the search goes on upwards to a root one.
        if (canvas && canvas->isRootCanvas()) return at;
    }
    return nullptr;
}

engine::Vector3 UIPose::anchoredPosition3D() {
    // Set and TweenAnchored make the same choice. They must agree, or a recorded position would be
    // written back in other coordinates.
    if (engine::RectTransform* rect = rectTransform()) return rect->anchoredPosition3D();
    return transform()->localPosition();
}

void UIPose::Record() {
    data.startAnchoredPosition = anchoredPosition3D();
    // Rotation is taken in world space but scale in local space, matching what Set writes.
    data.startRotation = transform()->eulerAngles();
    data.startScale = transform()->localScale();
    engine::CanvasGroup* group = canvasGroup();
    data.startFadeAlpha = group ? group->alpha() : 1.0f;
}

void UIPose::RestoreStart() {
    // Relies on the kinds being numbered 0 to 3 without gaps. Running tweens are not stopped here.
    for (int kind = 0; kind < kBaseAnimationTypeCount; ++kind)
        Set(static_cast<UIBaseAnimationType>(kind), StartOf(static_cast<UIBaseAnimationType>(kind)));
}

engine::Vector3 UIPose::StartOf(UIBaseAnimationType kind) const {
    switch (kind) {
        case UIBaseAnimationType::Move:
            return data.startAnchoredPosition;
        case UIBaseAnimationType::Scale:
            return data.startScale;
        case UIBaseAnimationType::Rotate:
            return data.startRotation;
        case UIBaseAnimationType::Fade:
            break;
    }
    return {data.startFadeAlpha, 0.0f, 0.0f};
}

void UIPose::Set(UIBaseAnimationType kind, engine::Vector3 value) {
    switch (kind) {
        case UIBaseAnimationType::Move:
            if (engine::RectTransform* rect = rectTransform())
                rect->SetAnchoredPosition3D(value);
            else
                transform()->SetLocalPosition(value);
            return;
        case UIBaseAnimationType::Scale:
            transform()->SetLocalScale(value);
            return;
        case UIBaseAnimationType::Rotate:
            transform()->SetEulerAngles(value);
            return;
        case UIBaseAnimationType::Fade:
            if (engine::CanvasGroup* group = canvasGroup()) group->SetAlpha(value.x);
            return;
    }
}

engine::Tweener UIPose::TweenAnchored(engine::Vector3 target, float duration, bool withZ) {
    // The getter and setter hold the placement itself: the tween never calls them once it is gone.
    engine::Transform* t = transform();
    engine::RectTransform* rect = rectTransform();
    // Captured by value, since the tween calls these after this method has returned.
    const auto get = [t, rect] { return rect ? rect->anchoredPosition3D() : t->localPosition(); };
    const auto set = [t, rect, get, withZ](engine::Vector3 p) {
        // The current z is read again at every step, so with z at 5 and a target z of 0 it stays
        // 5.
        if (!withZ) p.z = get().z;
        if (rect)
            rect->SetAnchoredPosition3D(p);
        else
            t->SetLocalPosition(p);
    };
    return engine::Tweens::To<engine::Vector3>(get, set, target, duration).SetTarget(t);
}

}  // namespace KelvoGame::UI::InOut
