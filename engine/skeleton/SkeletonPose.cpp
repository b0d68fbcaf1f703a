/*
 * Turns one animation's whole-figure motion, at a point of its cycle, into an offset, scale and
 * rotation, and merges such poses across tracks. Keyframes of single bones play no part here.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace engine {

SkeletonPose SkeletonPose::Sample(const SkeletonData::Animation& animation, float normalizedTime) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const float wave = std::sin(kTurn * normalizedTime);
    SkeletonPose pose;
    pose.animation = animation.name;
    pose.normalizedTime = normalizedTime;
    switch (animation.motion) {
        case SkeletonData::Motion::Still:
            break;
        case SkeletonData::Motion::Bob:
            pose.offset.y = animation.amount * wave;
            break;
        case SkeletonData::Motion::Hop:
            // Half a turn keeps the sine from going negative over the cycle: with an amount of 2
            // the height is about 1.41 at 0.25 and peaks at 2 at 0.5.
            pose.offset.y = animation.amount * std::sin(0.5f * kTurn * normalizedTime);
            break;
        case SkeletonData::Motion::Pulse:
            pose.scale = 1.0f + animation.amount * wave;
            break;
        case SkeletonData::Motion::Sway:
            pose.rotation = animation.amount * wave;
            break;
        case SkeletonData::Motion::Spin:
            // Two turns at 0.75 make 540 degrees, kept as 180; a negative amount keeps its sign.
            pose.rotation = std::fmod(360.0f * animation.amount * normalizedTime, 360.0f);
            break;
    }
    return pose;
}

// The name and normalized time stay this pose's own.
void SkeletonPose::Add(const SkeletonPose& other) {
    offset = offset + other.offset;
    scale *= other.scale;
    rotation += other.rotation;
}

}  // namespace engine
