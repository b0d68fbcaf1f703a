#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` centred on `offset`, in the object's space: it turns and scales with the object.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    int shapeCount() const override { return 1; }
    b2Shape::Type shapeType() const override { return b2Shape::e_polygon; }
    bool WriteShape(int index, const ShapeFrame& frame, b2Shape& shape) const override;

    Vector2 m_size = Vector2::one();
};

}  // namespace engine
