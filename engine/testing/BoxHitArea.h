#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine::testing {

// A stand-in 2D collider for tests of pointer input that need no physics: a box of `size` world
// units, axis-aligned, centred on its object's position moved by `offset`. Query answers the input
// system's collider query from the boxes of the loaded scenes.
class BoxHitArea : public Behaviour {
public:
    Vector2 size = Vector2::one();
    Vector2 offset;

    bool Contains(Vector2 point) const;

    static void Query(Vector2 point, int layerMask, std::vector<Component*>& colliders);
};

}  // namespace engine::testing
