#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

// A collider met by a cast. `centroid` is where the centre of the cast shape is at the moment of
// contact (on the ray itself for a ray cast); `distance` runs along the cast from its origin and
// `fraction` is that distance over the length of the cast. A cast that starts inside a collider or
// touching it hits it at distance 0, with the normal against the cast's direction. The collider
// pointer holds for the current frame.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
