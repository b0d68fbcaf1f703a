#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Rotations. 2D game code mostly turns about z; Euler angles apply z first, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    // Degrees in [0, 360) for each axis.
    Vector3 eulerAngles() const;

    Quaternion operator*(Quaternion o) const;
    // Most levels of a scene do not turn, so the identity (and its inverse) takes a short way with
    // the same result: its turn adds only zeros to a finite vector, which leaves every component as it
    // is but a -0, which becomes +0, as adding +0 does.
    Vector3 operator*(Vector3 v) const {
        if (x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f && std::isfinite(v.x) && std::isfinite(v.y) &&
            std::isfinite(v.z))
            return v + Vector3::zero();
        return Turn(v);
    }
    bool operator==(Quaternion o) const;

private:
    Vector3 Turn(Vector3 v) const;
};

}  // namespace engine
