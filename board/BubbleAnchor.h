#pragma once
#include "board/Matrix2x2.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The soft spring on every cell object that pulls it back to its cell after a push (a shot merging, a
// push force, a windmill turn), so that bubbles wobble and settle. A soft point constraint of unit mass,
// stepped by the bubble's controller every physics step while the cell is shown; it sleeps half a
// second after it comes to rest and wakes when its target, velocity or force is written or it is enabled.
class BubbleAnchor : public engine::Behaviour {
public:
    float maxForce = 2000.0f;   // the largest force the spring exerts
    float frequencyHz = 5.0f;   // how fast it swings back
    float dampingRatio = 0.5f;  // 1 settles without overshoot

    // The cell's position, local to the bubble container.
    engine::Vector2 m_targetPosition() const { return _targetPosition; }
    void SetTargetPosition(engine::Vector2 position);
    engine::Vector2 m_velocity() const { return _velocity; }
    void SetVelocity(engine::Vector2 velocity);
    // Gathered for the next step only; a push force adds to it.
    engine::Vector2 m_force() const { return _force; }
    void SetForce(engine::Vector2 force);

    bool m_enableAnchor = true;                 // off: the spring exerts nothing, only damping acts
    engine::Ref<engine::Transform> m_targetTr;  // what the spring moves: the cell object itself

    bool m_isSleep() const { return _isSleep; }
    // The target position in world space, through the bubble container.
    engine::Vector2 CurTargetPosition() const;

    // Each time the cell object is initialised for a bubble: asleep, at rest, with the bubble container
    // taken anew. The impulse is kept, as the spring's warm start.
    void Reset();
    void Tick(float dt);

private:
    void OnEnable() override { _isSleep = false; }

    engine::Vector2 _targetPosition;
    engine::Ref<engine::Transform> m_cachedBubbleObjectTr;
    float m_sleepTime = 0.0f;  // seconds spent below the sleep speed
    float m_invMass = 1.0f;
    float m_gamma = 0.0f;
    float m_beta = 0.0f;
    engine::Vector2 m_C;  // this step's position error, times m_beta
    engine::Vector2 m_impulse;
    Matrix2x2 m_massMat;
    engine::Vector2 _velocity;
    engine::Vector2 _force;
    bool _isSleep = false;
};

}  // namespace KelvoGame::Bubble
