/*
 * Turns the box's size and offset into a four-cornered Box2D polygon in its body's frame, and has
 * placed shapes rebuilt when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>
#include <cmath>

#include "engine/physics/ShapeFrame.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    RebuildShapes();
}

bool BoxCollider2D::WriteShape(int, const ShapeFrame& frame, b2Shape& shape) const {
    Vector2 half = m_size * 0.5f;
    b2Vec2 corners[4] = {
        frame.Map(offset() + Vector2(-half.x, -half.y)), frame.Map(offset() + Vector2(half.x, -half.y)),
        frame.Map(offset() + Vector2(half.x, half.y)), frame.Map(offset() + Vector2(-half.x, half.y))};
    // Box2D welds corners closer than its slop and cannot make a polygon of a flat box.
    b2Vec2 side1 = corners[1] - corners[0];
    b2Vec2 side2 = corners[3] - corners[0];
    // The lengths catch a box thin along one side; the cross product catches long sides that are
    // almost parallel and enclose next to no area. Its absolute value is taken because a mirrored
    // box gives a negative one.
    if (side1.Length() <= b2_linearSlop || side2.Length() <= b2_linearSlop ||
        std::fabs(b2Cross(side1, side2)) <= b2_linearSlop * b2_linearSlop)
        return false;
    static_cast<b2PolygonShape&>(shape).Set(corners, 4);
    return true;
}

}  // namespace engine
