#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`, in the object's space. Under uneven scale it stays round,
// with the larger of the two scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return m_radius; }
    // A negative radius is refused with an error.
    void SetRadius(float radius);

private:
    int shapeCount() const override { return 1; }
    b2Shape::Type shapeType() const override { return b2Shape::e_circle; }
    bool WriteShape(int index, const ShapeFrame& frame, b2Shape& shape) const override;

    float m_radius = 0.5f;
};

}  // namespace engine
