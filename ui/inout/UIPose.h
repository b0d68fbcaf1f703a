#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "ui/inout/InitialData.h"
#include "ui/inout/UIAnimationType.h"

namespace engine {
class CanvasGroup;
class Component;
class RectTransform;
class Transform;
}  // namespace engine

namespace KelvoGame::UI::InOut {

// The pose of the UI object an animation component sits on, and its start pose: the anchored
// position (the local position on an object that is not a UI object), the world rotation, the local
// scale and the alpha of the object's canvas group. The object's placement and group are looked up on
// first use.
class UIPose {
public:
    explicit UIPose(engine::Component& owner) : m_owner(owner) {}

    InitialData data;

    engine::Transform* transform() const;
    engine::RectTransform* rectTransform();
    engine::CanvasGroup* canvasGroup();

    // The alpha without a canvas group is 1.
    void Record();
    void RestoreStart();
    engine::Vector3 StartOf(UIBaseAnimationType kind) const;
    // Move: the anchored position (x, y, z); Rotate: world Euler angles; Fade: x is the alpha.
    void Set(UIBaseAnimationType kind, engine::Vector3 value);

    engine::Vector3 anchoredPosition3D();
    // The placement of the first object from `placement` up that holds a root canvas; null when none.
    static engine::Transform* RootCanvasTransformOf(engine::Transform* placement);
    // The tween of the anchored x and y, and z when asked (the local position without a UI
    // placement), targeting the transform.
    engine::Tweener TweenAnchored(engine::Vector3 target, float duration, bool withZ = false);

private:
    engine::Component& m_owner;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::CanvasGroup> m_group;
    bool m_looked = false;
};

}  // namespace KelvoGame::UI::InOut
