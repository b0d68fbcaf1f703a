/*
 * Hit-tests a point against axis-aligned boxes: Query appends every enabled box in the layer mask
 * that contains the point and leaves earlier entries in the list alone.
 */
#include "engine/testing/BoxHitArea.h"

#include <cmath>

#include "engine/scene/LayerMask.h"

namespace engine::testing {

bool BoxHitArea::Contains(Vector2 point) const {
    Vector2 d = point - (Vector2(transform()->position()) + offset);
    // Edges count as inside.
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

void BoxHitArea::Query(Vector2 point, int layerMask, std::vector<Component*>& colliders) {
    for (BoxHitArea* box : Object::FindObjectsOfType<BoxHitArea>())
        if (box->enabled() && LayerMask(layerMask).Contains(box->gameObject()->layer()) &&
            box->Contains(point))
            colliders.push_back(box);
}

}  // namespace engine::testing
