/*
 * Moves a transform as a damped point mass, optionally pulled to a target by a soft spring
 * constraint. Reset puts it to sleep and caches the container whose local space the target is
 * given in; the setters wake it. Each Tick then solves the spring impulse, adds force and damping,
 * and moves the transform until it has been slow long enough to sleep.
 */
#include "board/BubbleAnchor.h"

#include "board/GameEnv.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble {
namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kSleepSpeedSquared = 0.0001f;  // 0.01 units per second
constexpr float kTimeToSleep = 0.5f;           // seconds
constexpr float kLinearDamping = 0.1f;

}  // namespace

void BubbleAnchor::SetTargetPosition(engine::Vector2 position) {
    _targetPosition = position;
    _isSleep = false;
}

void BubbleAnchor::SetVelocity(engine::Vector2 velocity) {
    _velocity = velocity;
    _isSleep = false;
}

void BubbleAnchor::SetForce(engine::Vector2 force) {
    _force = force;
    _isSleep = false;
}

engine::Vector2 BubbleAnchor::CurTargetPosition() const {
    const engine::Transform* container = m_cachedBubbleObjectTr.get();
    // Without a container the target is taken as a world position.
    if (!container) return _targetPosition;
    const engine::Vector3 world = container->TransformPoint({_targetPosition.x, _targetPosition.y, 0.0f});
    return {world.x, world.y};
}

void BubbleAnchor::Reset() {
    _isSleep = true;
    _force = engine::Vector2::zero();
    _velocity = engine::Vector2::zero();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    m_cachedBubbleObjectTr = env ? env->bubblesObjectTr() : nullptr;
}

void BubbleAnchor::Tick(float dt) {
    engine::Transform* target = m_targetTr.get();
    if (_isSleep || !target) return;
    engine::Vector2 v = _velocity;
    const engine::Vector3 position = target->position();
    if (m_enableAnchor) {
        const engine::Vector2 p{position.x, position.y};
        const float omega = kTwoPi * frequencyHz;
        // m_invMass must not be zero while the anchor is enabled.
        const float mass = 1.0f / m_invMass;
        const float k = mass * omega * omega;
        const float c = 2.0f * mass * dampingRatio * omega;
        m_gamma = dt * (c + dt * k);
        // At frequencyHz 0 both gamma and beta stay 0, so the solve only cancels velocity and no
        // longer pulls.
        if (m_gamma != 0.0f) m_gamma = 1.0f / m_gamma;
        m_beta = dt * k * m_gamma;
        m_massMat = Matrix2x2({m_invMass + m_gamma, 0.0f}, {0.0f, m_invMass + m_gamma}).GetInverse();
        m_C = (p - CurTargetPosition()) * m_beta;
        // Last tick's impulse is applied first, so the solve only has to find the correction.
        v += m_impulse * m_invMass;
        const engine::Vector2 delta = m_massMat.Mul(-(v + m_C + m_impulse * m_gamma));
        const engine::Vector2 oldImpulse = m_impulse;
        m_impulse += delta;
        const float maxImpulse = dt * maxForce;
        // Clamps the accumulated impulse, not the correction, so the total pull stays within
        // maxForce.
        if (m_impulse.sqrMagnitude() > maxImpulse * maxImpulse)
            m_impulse = m_impulse.normalized() * maxImpulse;
        v += (m_impulse - oldImpulse) * m_invMass;
    }
    v += _force * dt;
    v *= 1.0f / (1.0f + dt * kLinearDamping);
    if (v.sqrMagnitude() < kSleepSpeedSquared) {
        // Slow ticks leave the transform in place; at dt 0.02, about 25 in a row bring sleep.
        m_sleepTime += dt;
    } else {
        m_sleepTime = 0.0f;
        target->SetPosition(position + engine::Vector3{v.x * dt, v.y * dt, 0.0f});
    }
    if (m_sleepTime >= kTimeToSleep) _isSleep = true;
    _velocity = v;
    // A force lasts one tick, so a lasting push must be set again before each one.
    _force = engine::Vector2::zero();
}

}  // namespace KelvoGame::Bubble
