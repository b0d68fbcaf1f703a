#include "engine/render/WorldAxes.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

WorldAxes WorldAxes::Of(const Transform& transform) {
    const Vector3 origin = transform.position();
    return {origin, transform.TransformVector(Vector3::right()), transform.TransformVector(Vector3::up()),
            origin.z};
}

Bounds WorldAxes::Enclose(std::span<const Vector2> points, float z) {
    if (points.empty()) return {};
    Vector2 low = points.front();
    Vector2 high = points.front();
    for (Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Bounds bounds;
    bounds.SetMinMax({low.x, low.y, z}, {high.x, high.y, z});
    return bounds;
}

}  // namespace engine
