#include "engine/physics/BodyPose.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kPositionTolerance = 1e-5f;
constexpr float kAngleTolerance = 1e-6f;

}  // namespace

BodyPose BodyPose::Of(const Transform& transform) {
    Vector3 position = transform.position();
    // The turn about z of whatever rotation the object has: where its x axis points in the plane.
    Vector3 right = transform.rotation() * Vector3::right();
    return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

bool BodyPose::Near(const BodyPose& other) const {
    // Box2D keeps angles unwrapped; compare the turns, not the numbers.
    float turn = std::remainder(angle - other.angle, 2.0f * b2_pi);
    return std::fabs(position.x - other.position.x) <= kPositionTolerance &&
           std::fabs(position.y - other.position.y) <= kPositionTolerance &&
           std::fabs(turn) <= kAngleTolerance;
}

}  // namespace engine
