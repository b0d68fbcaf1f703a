#include "engine/physics/CircleSweep.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cmath>

namespace engine {
namespace {

// Box2D's shape cast stops this close to the surface, and calls what starts this close an overlap.
constexpr float kCastTolerance = 0.5f * b2_linearSlop;

const b2Vec2 kOrigin(0.0f, 0.0f);

struct Closest {
    float distance;  // from the point to the shape's surface, 0 inside it
    b2Vec2 point;    // on the surface
};

// The closest point of a polygon or an edge to `point`: the shapes themselves, without the skin
// Box2D gives them for contacts.
Closest ClosestOnShape(const b2Fixture& fixture, int child, b2Vec2 point) {
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), child);
    input.proxyB.Set(&kOrigin, 1, 0.0f);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.Set(point, 0.0f);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.distance, output.pointA};
}

std::optional<SweepContact> SweepCircleShape(const b2CircleShape& circle, const b2Transform& xf,
                                             b2Vec2 origin, float radius, b2Vec2 direction, float distance) {
    b2Vec2 center = b2Mul(xf, circle.m_p);
    float reach = radius + circle.m_radius;
    b2Vec2 from = origin - center;
    float c = b2Dot(from, from) - reach * reach;
    if (c <= 0.0f) {
        float length = from.Length();
        b2Vec2 toward = length > b2_epsilon ? (1.0f / length) * from : -direction;
        return SweepContact{0.0f, center + circle.m_radius * toward, -direction};
    }
    float b = b2Dot(from, direction);
    if (b >= 0.0f) return std::nullopt;  // moving away
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > distance) return std::nullopt;
    b2Vec2 normal = (1.0f / reach) * (origin + t * direction - center);
    return SweepContact{t, center + circle.m_radius * normal, normal};
}

std::optional<SweepContact> SweepCircleCast(const b2Fixture& fixture, int child, b2Vec2 origin, float radius,
                                            b2Vec2 direction, float distance) {
    b2ShapeCastInput input;
    input.proxyA.Set(fixture.GetShape(), child);
    input.proxyB.Set(&kOrigin, 1, radius);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.Set(origin, 0.0f);
    input.translationB = distance * direction;
    b2ShapeCastOutput output;
    if (b2ShapeCast(&output, &input)) {
        // The reported point lies on the skin; the surface is that far inside.
        float skin = b2Max(input.proxyA.m_radius, b2_polygonRadius);
        return SweepContact{output.lambda * distance, output.point - skin * output.normal, output.normal};
    }
    // The cast reports no hit both for a miss and for a start already touching: tell them apart.
    Closest closest = ClosestOnShape(fixture, child, origin);
    if (closest.distance > radius + kCastTolerance) return std::nullopt;
    return SweepContact{0.0f, closest.point, -direction};
}

}  // namespace

std::optional<SweepContact> SweepCircle(const b2Fixture& fixture, int child, b2Vec2 origin, float radius,
                                        b2Vec2 direction, float distance) {
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_circle)
        return SweepCircleShape(static_cast<const b2CircleShape&>(shape), fixture.GetBody()->GetTransform(),
                                origin, radius, direction, distance);
    return SweepCircleCast(fixture, child, origin, radius, direction, distance);
}

bool CircleTouches(const b2Fixture& fixture, int child, b2Vec2 center, float radius) {
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        float reach = radius + circle.m_radius;
        return b2DistanceSquared(center, b2Mul(fixture.GetBody()->GetTransform(), circle.m_p)) <=
               reach * reach;
    }
    return ClosestOnShape(fixture, child, center).distance <= radius;
}

}  // namespace engine
