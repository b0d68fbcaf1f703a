#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point where two colliders touch, seen from the object that receives the notice: `collider`
// is the other one, `otherCollider` its own, and the normal points from the other towards its own.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    Vector2 relativeVelocity;  // of the other body with respect to its own
    float separation = 0.0f;   // negative while the shapes overlap
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

}  // namespace engine
