/*
 * Turns n points into n - 1 two-sided Box2D edges, one for each pair of neighbours, mapped through
 * the frame. New points are stored before the rebuild, which reads them.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_edge_shape.h>

#include "engine/physics/ShapeFrame.h"
#include "engine/runtime/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '", name(), "': ", points.size(),
                   " points are refused; an edge needs two");
        return;
    }
    m_points = std::move(points);
    RebuildShapes();
}

bool EdgeCollider2D::WriteShape(int index, const ShapeFrame& frame, b2Shape& shape) const {
    std::size_t i = static_cast<std::size_t>(index);
    b2Vec2 a = frame.Map(offset() + m_points[i]);
    b2Vec2 b = frame.Map(offset() + m_points[i + 1]);
    // Ends closer than Box2D's slop make no edge; false leaves `shape` untouched.
    if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) return false;
    static_cast<b2EdgeShape&>(shape).SetTwoSided(a, b);
    return true;
}

}  // namespace engine
