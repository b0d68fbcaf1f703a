#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class Transform;

// Where a transform puts its local plane in the world, as the 2D renderers need it: its origin and
// its local x and y unit steps in world x and y (scale and rotation of every parent included).
// Working out the three once per renderer is much cheaper than transforming every corner.
struct WorldAxes {
    Vector2 origin;
    Vector2 right;
    Vector2 up;
    float z = 0.0f;  // the origin's world depth

    static WorldAxes Of(const Transform& transform);

    Vector2 Point(Vector2 local) const { return origin + right * local.x + up * local.y; }

    // The box around four corners, flat at depth `z`.
    static Bounds Enclose(const std::array<Vector2, 4>& corners, float z);
};

}  // namespace engine
