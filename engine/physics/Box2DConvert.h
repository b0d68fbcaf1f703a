/*
 * Copies plane vectors between the engine's type and Box2D's, component by component.
 */
#pragma once
#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 ToVector2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
