#pragma once
#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"

namespace engine {

class Transform;
struct BodyPose;

// Maps points of a collider's own space into the frame of the body it is on: the collider's
// transform (position, rotation and scale through all its parents) followed by the inverse of the
// body's pose. Shapes are written through it, so they follow the object however it is placed.
struct ShapeFrame {
    b2Vec2 origin{0.0f, 0.0f};
    b2Vec2 axisX{1.0f, 0.0f};
    b2Vec2 axisY{0.0f, 1.0f};

    static ShapeFrame Of(const Transform& collider, const BodyPose& body);

    b2Vec2 Map(Vector2 local) const { return origin + local.x * axisX + local.y * axisY; }
    // A circle stays round under uneven scale: its radius takes the larger axis.
    float radiusScale() const { return b2Max(axisX.Length(), axisY.Length()); }
};

}  // namespace engine
