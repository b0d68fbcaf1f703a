/*
 * Flies a dart at a moving target and raises an event on arrival. The order is Init, then
 * subscribing and SetTarget, then Fire; until Fire, Update returns at once. Each frame looks the
 * target up afresh through its reference, so the dart follows a bubble that moves and ends its
 * flight when the bubble is gone.
 */
#include "presentation/DartEntity.h"

#include "board/BubbleGraphic.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Play {

void DartEntity::Init() {
    _isAnimating = false;
    if (engine::SpriteRenderer* renderer = m_spriteRenderer.get())
        renderer->SetSprite(engine::Random::Range(0, 2) == 0 ? m_spriteDart1 : m_spriteDart2);
    m_onTargetReachEvent.Clear();
    m_cachedTr()->SetLocalScale({0.5f, 0.5f, 0.5f});
}

void DartEntity::SetTarget(const BubbleGraphic* graphic) {
    _targeObjectRef = graphic ? graphic->GetRef() : RecyclableObjectRef{};
}

void DartEntity::AimToTarget() {
    if (const RecyclableObject* target = _targeObjectRef.refObject()) AimAt(target->transform()->position());
}

void DartEntity::Fire() {
    _isAnimating = true;
    // Speed based, so the last argument is a rate of growth and not a duration.
    engine::DOScale(m_cachedTr(), 1.0f, 1.0f).SetSpeedBased();
}

void DartEntity::AimAt(engine::Vector2 target) {
    const engine::Vector2 dir = (target - engine::Vector2(m_cachedTr()->position())).normalized();
    // Angle has no sign, so dir.x tells the side. A target straight to the right gives 90 and
    // becomes 270, which turns an upright dart clockwise; one to the left keeps 90.
    const float angle = engine::Vector2::Angle(dir, engine::Vector2::up());
    m_cachedTr()->SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, dir.x > 0.0f ? 360.0f - angle : angle}));
}

void DartEntity::Update() {
    if (!_isAnimating) return;
    const RecyclableObject* target = _targeObjectRef.refObject();
    if (!target) {
        // Its bubble went meanwhile: it lands where it is, and the listener finds the target gone.
        Arrive();
        return;
    }
    const engine::Vector3 at = m_cachedTr()->position();
    // The goal takes the dart's own z, so the dart keeps its depth and the distance is measured in
    // the plane only.
    const engine::Vector3 goal{target->transform()->position().x, target->transform()->position().y, at.z};
    AimAt(goal);
    const engine::Vector3 next = engine::Vector3::MoveTowards(at, goal, kStep);
    // Tested after the step: from 0.14 away the step leaves 0.09, which is under 0.1, so the dart
    // jumps onto the goal in that frame.
    if (engine::Vector3::Distance(next, goal) < kArriveDistance) {
        m_cachedTr()->SetPosition(goal);
        Arrive();
        return;
    }
    m_cachedTr()->SetPosition(next);
}

void DartEntity::Arrive() {
    // A short flight can end before the growth does. The tween and the flag are stopped before the
    // event, because a listener may recycle the dart.
    engine::DOKill(m_cachedTr());
    _isAnimating = false;
    m_onTargetReachEvent.Raise(this);
    // Cleared only after the event, so that listeners can still read which target the dart had.
    _targeObjectRef = {};
}

}  // namespace KelvoGame::Bubble::Play
