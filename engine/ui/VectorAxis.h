#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// Layout code works on one axis at a time: 0 is x (horizontal), 1 is y (vertical).
inline float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace engine
