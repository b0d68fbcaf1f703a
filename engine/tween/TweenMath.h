#pragma once
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The arithmetic a value tween needs of its value type: the change between two values, a value moved
// by a scaled change, the size of a change (for speed-based tweens) and rounding (for snapping).
template <typename T>
struct TweenMath;

template <>
struct TweenMath<float> {
    static float Change(float from, float to) { return to - from; }
    static float Move(float start, float change, float s) { return start + change * s; }
    static float Size(float change) { return std::fabs(change); }
    static float Snap(float v) { return std::round(v); }
};

template <>
struct TweenMath<Vector2> {
    static Vector2 Change(Vector2 from, Vector2 to) { return to - from; }
    static Vector2 Move(Vector2 start, Vector2 change, float s) { return start + change * s; }
    static float Size(Vector2 change) { return change.magnitude(); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenMath<Vector3> {
    static Vector3 Change(Vector3 from, Vector3 to) { return to - from; }
    static Vector3 Move(Vector3 start, Vector3 change, float s) { return start + change * s; }
    static float Size(Vector3 change) { return change.magnitude(); }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenMath<Color> {
    static Color Change(Color from, Color to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color Move(Color start, Color change, float s) { return start + change * s; }
    static float Size(Color change) {
        return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b +
                         change.a * change.a);
    }
    static Color Snap(Color v) { return v; }  // channels are fractions: nothing to round to
};

}  // namespace engine
