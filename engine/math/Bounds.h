/*
 * Stores a box as centre and half size and derives the corners on demand; growing goes through the
 * corners and back by SetMinMax. Encapsulate keeps what the box already covers, so fitting a set
 * of points should start from a box at one of them.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // Takes the full size: 4 along an axis is stored as 2.
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    // Alike when centres and extents are, by the vectors' own tolerance.
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    void Encapsulate(Vector3 p) {
        // Both corners are read before SetMinMax overwrites the fields they come from.
        Vector3 mn = min(), mx = max();
        SetMinMax({std::fmin(mn.x, p.x), std::fmin(mn.y, p.y), std::fmin(mn.z, p.z)},
                  {std::fmax(mx.x, p.x), std::fmax(mx.y, p.y), std::fmax(mx.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        // Points on a face count as inside.
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    bool Intersects(const Bounds& b) const {
        Vector3 amin = min(), amax = max(), bmin = b.min(), bmax = b.max();
        // The ranges must meet on all three axes; touching faces are enough.
        return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y &&
               amin.z <= bmax.z && amax.z >= bmin.z;
    }
};

}  // namespace engine
