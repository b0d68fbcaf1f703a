#pragma once

namespace engine {

// How a collider's surface meets another. Two surfaces in contact take the geometric mean of their
// frictions and the larger of their bouncinesses; a bounciness of 1 gives back all the speed.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
