#include "engine/render/WorldAxes.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

WorldAxes WorldAxes::Of(const Transform& transform) {
    // Its own level as position() and TransformVector() take it, then one walk up the parents for all three.
    Vector3 origin = transform.localPosition();
    Vector3 right = transform.VectorToParent(Vector3::right());
    Vector3 up = transform.VectorToParent(Vector3::up());
    if (const Transform* parent = transform.parent()) parent->TransformPointAndVectors(origin, right, up);
    return {origin, right, up, origin.z};
}

bool KeptWorldAxes::Update(const Transform& transform) {
    const std::uint64_t latest = Transform::latestVersion();
    if (m_valid && m_seenAt == latest) return false;
    m_seenAt = latest;
    const std::uint64_t version = transform.version();
    if (m_valid && m_version == version) return false;
    m_axes = WorldAxes::Of(transform);
    m_valid = true;
    m_version = version;
    return true;
}

Bounds WorldAxes::Enclose(const std::array<Vector2, 4>& corners, float z) {
    // A fixed count, so the loop unrolls; the first corner is taken twice, as it always was.
    Vector2 low = corners.front();
    Vector2 high = corners.front();
    for (Vector2 p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Bounds bounds;
    bounds.SetMinMax({low.x, low.y, z}, {high.x, high.y, z});
    return bounds;
}

}  // namespace engine
