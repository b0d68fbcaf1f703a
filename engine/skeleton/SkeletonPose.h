#pragma once
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Where a skeleton's sprite is drawn now, relative to its object: what the renderer applies.
struct SkeletonPose {
    std::string_view animation;   // on the lowest track playing; valid until the tracks change
    float normalizedTime = 0.0f;  // of that animation's cycle, 0..1
    Vector2 offset;               // local units
    float scale = 1.0f;           // times the object's scale
    float rotation = 0.0f;        // degrees, counter-clockwise

    // The motion of one animation at a point of its cycle.
    static SkeletonPose Sample(const SkeletonData::Animation& animation, float normalizedTime);
    // This pose with another track's laid over it: offsets and rotations add, scales multiply.
    void Add(const SkeletonPose& other);
};

}  // namespace engine
