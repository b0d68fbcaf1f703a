#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// A shot test component: throws its object's body and keeps what the throw was.
class CollisionInfo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hitTarget;
    engine::Vector2 relativeVelocity;
    engine::Vector2 contactPoint;
    engine::Vector2 originalVeclotiy;

    void reset();
    // Makes the body simulated and dynamic and gives it `velocity` as an impulse.
    void shootBubble(engine::Vector2 velocity);
};

}  // namespace KelvoGame::Bubble
