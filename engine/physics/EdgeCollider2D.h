#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A line through `points` (moved by `offset`), in the object's space; both of its sides collide.
// It has no inside, so it never holds a point.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    // Fewer than two points are refused with an error.
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(m_points.size()); }
    int edgeCount() const { return pointCount() - 1; }

private:
    int shapeCount() const override { return edgeCount(); }
    b2Shape::Type shapeType() const override { return b2Shape::e_edge; }
    bool WriteShape(int index, const ShapeFrame& frame, b2Shape& shape) const override;

    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
