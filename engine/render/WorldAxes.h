#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Where a transform puts its local plane in the world, as the 2D renderers need it: its origin and
// its local x and y unit steps in world x and y (scale and rotation of every parent included).
// Working out the three once per renderer is much cheaper than transforming every corner.
struct WorldAxes {
    Vector2 origin;
    Vector2 right;
    Vector2 up;
    float z = 0.0f;  // the origin's world depth

    static WorldAxes Of(const Transform& transform);

    Vector2 Point(Vector2 local) const { return origin + right * local.x + up * local.y; }

    // The box around four corners, flat at depth `z`.
    static Bounds Enclose(const std::array<Vector2, 4>& corners, float z);
};

// The world axes of one renderer's transform, kept between reads and worked out again only when the
// transform or a parent changed. While no transform anywhere has changed since the last look (a
// frame's views after its culling), not even the parents are looked at. The levels below the lowest one that
// changed are kept worked out too (a falling bubble's picture levels under its moving body), and the
// walk starts from them while none of them changes: each level's step is the same, so are the bits.
class KeptWorldAxes {
public:
    // Brings them up to date with `transform`; true when they were worked out again.
    bool Update(const Transform& transform);
    const WorldAxes& axes() const { return m_axes; }

private:
    // The origin and the two unit steps in the space of `next`, the first level not taken yet.
    struct Below {
        Vector3 origin;
        Vector3 right;
        Vector3 up;
        const Transform* next = nullptr;
        int depth = 0;         // the levels taken; 0 keeps nothing
        std::uint64_t at = 0;  // Transform::latestVersion() when the axes were last worked out
    };

    WorldAxes m_axes;
    bool m_valid = false;
    std::uint64_t m_seenAt = 0;  // Transform::latestVersion() when they were last found up to date
    Below m_below;
};

}  // namespace engine
