#pragma once
#include <box2d/b2_math.h>

namespace engine {

class Transform;

// Where a Box2D body stands: a transform's world position in the plane and its turn about z, in radians.
struct BodyPose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;

    static BodyPose Of(const Transform& transform);
    // Close enough that pushing the pose again would only add float noise (and wake what it touches).
    bool Near(const BodyPose& other) const;
};

}  // namespace engine
