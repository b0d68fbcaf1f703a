#pragma once
#include <box2d/b2_math.h>
#include <optional>

class b2Fixture;

namespace engine {

// Where a moving circle first touches one child shape of a fixture.
struct SweepContact {
    float distance = 0.0f;  // travelled by the circle's centre
    b2Vec2 point;           // on the shape's surface
    b2Vec2 normal;          // the surface's, towards the circle
};

// A circle of `radius` moving from `origin` along the unit `direction` for at most `distance`.
// Box2D has no circle sweep of a whole world; this is the exact test of one shape: analytic against
// a circle, Box2D's shape cast against polygons and edges. A circle that starts touching or
// overlapping the shape touches it at distance 0, with the normal against the direction.
std::optional<SweepContact> SweepCircle(const b2Fixture& fixture, int child, b2Vec2 origin, float radius,
                                        b2Vec2 direction, float distance);

// Whether a circle at `center` touches or overlaps one child shape of a fixture.
bool CircleTouches(const b2Fixture& fixture, int child, b2Vec2 center, float radius);

}  // namespace engine
