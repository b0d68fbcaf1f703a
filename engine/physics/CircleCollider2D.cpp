/*
 * Keeps a circle's radius and writes it, scaled and centred on the mapped offset, into a Box2D
 * circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include "engine/physics/ShapeFrame.h"
#include "engine/runtime/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // Negated so that NaN is refused too. Zero is accepted here, and WriteShape then reports it as
    // degenerate.
    if (!(radius >= 0.0f)) {
        Log::Error("CircleCollider2D on '", name(), "': a radius of ", radius, " is refused");
        return;
    }
    m_radius = radius;
    RebuildShapes();
}

bool CircleCollider2D::WriteShape(int, const ShapeFrame& frame, b2Shape& shape) const {
    float radius = m_radius * frame.radiusScale();
    // Zero radius, zero scale and NaN all end here, before the shape is written to.
    if (!(radius > 0.0f)) return false;
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = frame.Map(offset());
    circle.m_radius = radius;
    return true;
}

}  // namespace engine
