/*
 * Computes scroll movement without keeping any state: callers pass in boxes, positions and speeds
 * and store what comes back. The offset from OffsetIntoView has the form Release expects as
 * `offset`, and a velocity from DragVelocity can be carried on as the `speed` of each axis.
 */
#include "ui/scroll/ScrollMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace KelvoGame::ScrollMotion {

engine::Vector2 OffsetIntoView(const engine::Bounds& content, const engine::Bounds& view,
                               engine::Vector2 delta, bool horizontal, bool vertical) {
    engine::Vector2 offset;
    const engine::Vector2 min = engine::Vector2{content.min().x, content.min().y} + delta;
    const engine::Vector2 max = engine::Vector2{content.max().x, content.max().y} + delta;
    const engine::Vector3 viewMin = view.min();
    const engine::Vector3 viewMax = view.max();
    if (horizontal) {
        // Content from 0 to 300 moved by 20 in a view from 0 to 100 starts at 20, so the offset is
        // -20; moved by -220 it ends at 80, so the offset is 20.
        if (min.x > viewMin.x)
            offset.x = viewMin.x - min.x;
        else if (max.x < viewMax.x)
            offset.x = viewMax.x - max.x;
    }
    if (vertical) {
        if (max.y < viewMax.y)
            offset.y = viewMax.y - max.y;
        else if (min.y > viewMin.y)
            offset.y = viewMin.y - min.y;
    }
    return offset;
}

float NormalizedPosition(const engine::Bounds& content, const engine::Bounds& view, int axis) {
    const auto along = [axis](engine::Vector3 v) { return axis == 0 ? v.x : v.y; };
    const float contentSize = along(content.size());
    const float viewSize = along(view.size());
    const float viewMin = along(view.min());
    const float contentMin = along(content.min());
    // Leaving here also keeps the division below from meeting a zero or negative hidden length.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content from 0 to 300 and a view from 50 to 150 give 50 / 200 = 0.25. Nothing is clamped, so
    // content pulled past its edge gives values below 0 or above 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float Release(float position, float offset, float& speed, bool spring, bool inertia, float elasticity,
              float decelerationRate, float dt) {
    // The spring is tested before inertia, so content out of range returns even with inertia off.
    // SmoothDamp updates `speed` itself.
    if (spring)
        return engine::Mathf::SmoothDamp(position, position + offset, speed, elasticity,
                                         engine::Mathf::Infinity, dt);
    if (!inertia) {
        speed = 0.0f;
        return position;
    }
    // The power makes the loss depend on time, not on the number of frames: at a rate of 0.25,
    // half a second halves the speed.
    speed *= std::pow(decelerationRate, dt);
    // Decay alone never reaches 0, so this cut is what ends the glide, in either direction.
    if (std::fabs(speed) < 1.0f) speed = 0.0f;
    return position + speed * dt;
}

engine::Vector2 DragVelocity(engine::Vector2 velocity, engine::Vector2 moved, float dt, float maxSpeed) {
    // Dividing by a frame of no time would fill the velocity with infinities.
    if (dt <= 0.0f) return velocity;
    engine::Vector2 measured = moved / dt;
    if (measured.sqrMagnitude() > maxSpeed * maxSpeed) measured = measured.normalized() * maxSpeed;
    // A move of 10 in 0.02 s measures 500 and is blended in by 0.2, so from rest the velocity
    // becomes 100. From 0.1 s a frame upwards the measured speed replaces the old one.
    return velocity + (measured - velocity) * engine::Mathf::Clamp01(dt * 10.0f);
}

}  // namespace KelvoGame::ScrollMotion
