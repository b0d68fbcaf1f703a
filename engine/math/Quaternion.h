#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// Rotations. 2D game code mostly turns about z; Euler angles apply z first, then x, then y.
struct Quaternion {
private:
    using Bits = std::array<std::uint32_t, 4>;
    static constexpr std::uint32_t kOneBits = 0x3f800000u;  // 1.0f

public:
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

    // Most levels of a scene do not turn, so the identity takes a short way with the same result as the
    // full product: the identity times the identity (zeros all +0) is the identity, and the identity's
    // turn (zeros of either sign, so its inverse too) adds only zeros to a finite vector, which leaves
    // every component as it is but a -0, which becomes +0, as adding +0 does.
    Quaternion operator*(Quaternion o) const {
        return isExactIdentity() && o.isExactIdentity() ? o : Product(o);
    }
    Vector3 operator*(Vector3 v) const {
        return turnsNothing() && v.isFinite() ? v + Vector3::zero() : Turn(v);
    }
    bool operator==(Quaternion o) const;
    // The identity as identity() writes it, zeros all +0.
    bool isExactIdentity() const { return std::bit_cast<Bits>(*this) == Bits{0, 0, 0, kOneBits}; }
    // The identity, with zeros of either sign.
    bool turnsNothing() const {
        const Bits b = std::bit_cast<Bits>(*this);
        return ((b[0] | b[1] | b[2]) << 1) == 0 && b[3] == kOneBits;  // the shift drops the signs
    }

private:
    Quaternion Product(Quaternion o) const;
    Vector3 Turn(Vector3 v) const;
};

}  // namespace engine
