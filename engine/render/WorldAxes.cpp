#include "engine/render/WorldAxes.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Its own level as position() and TransformVector() take it.
void TakeOwnLevel(const Transform& transform, Vector3& origin, Vector3& right, Vector3& up) {
    origin = transform.localPosition();
    right = transform.VectorToParent(Vector3::right());
    up = transform.VectorToParent(Vector3::up());
}

}  // namespace

WorldAxes WorldAxes::Of(const Transform& transform) {
    // Its own level, then one walk up the parents for all three.
    Vector3 origin, right, up;
    TakeOwnLevel(transform, origin, right, up);
    if (const Transform* parent = transform.parent()) parent->TransformPointAndVectors(origin, right, up);
    return {origin, right, up, origin.z};
}

bool KeptWorldAxes::Update(const Transform& transform) {
    const std::uint64_t latest = Transform::latestVersion();
    if (m_valid && m_seenAt == latest) return false;
    m_seenAt = latest;
    // The lowest level changed since they were last worked out. Every change of a level's local values
    // or of its parent gives that level a version above that time, so while no level has one, nothing
    // moved; and from the changed level up the walk is taken again anyway, so the look stops there.
    int changed = 0;
    const Transform* lowestChanged = &transform;
    for (; lowestChanged && lowestChanged->ownVersion() <= m_below.at;
         lowestChanged = lowestChanged->parent())
        ++changed;
    if (m_valid && !lowestChanged) return false;

    Vector3 origin, right, up;
    const Transform* next = nullptr;
    int taken = 0;
    if (m_below.depth > 0 && m_below.depth <= changed) {
        origin = m_below.origin;
        right = m_below.right;
        up = m_below.up;
        next = m_below.next;
        taken = m_below.depth;
    } else {
        TakeOwnLevel(transform, origin, right, up);
        next = transform.parent();
        taken = 1;
        m_below.depth = 0;
    }
    // Up to the lowest changed level one step at a time (the walk's own steps), and kept from there.
    for (; taken < changed; ++taken, next = next->parent()) {
        origin = next->PointToParent(origin);
        right = next->VectorToParent(right);
        up = next->VectorToParent(up);
    }
    if (taken > m_below.depth) m_below = {origin, right, up, next, taken, latest};
    // None of the kept levels has changed until now, so the next look counts changes from here.
    m_below.at = latest;
    if (next) next->TransformPointAndVectors(origin, right, up);
    m_axes = {origin, right, up, origin.z};
    m_valid = true;
    return true;
}

Bounds WorldAxes::Enclose(const std::array<Vector2, 4>& corners, float z) {
    // From the first corner, then the other three written out (the compiler keeps a loop of four).
    // Taking the first corner a second time, as the box once did, gives the same bits: std::min and
    // std::max of a value and itself return it.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    const auto take = [&](Vector2 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    take(corners[1]);
    take(corners[2]);
    take(corners[3]);
    Bounds bounds;
    bounds.SetMinMax({low.x, low.y, z}, {high.x, high.y, z});
    return bounds;
}

}  // namespace engine
