#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;

// Which colliders a query takes: those on a layer of the mask, triggers only when asked.
struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;

    bool Accepts(b2Fixture& fixture) const;
};

// The queries of a Box2D world, written into the caller's buffers. Casts give one hit per collider,
// the nearest first (equal distances in the order the colliders were made), and keep the nearest
// when the buffer is too small; overlaps give colliders in the order they were made. Each returns
// how many it wrote. Directions are unit vectors, distances finite: Physics2D sees to both.
class PhysicsQueries {
public:
    explicit PhysicsQueries(const b2World& world) : m_world(world) {}

    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter,
                   std::span<RaycastHit2D> results) const;
    int Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter,
                std::span<RaycastHit2D> results) const;
    int OverlapPoint(Vector2 point, QueryFilter filter, std::span<Collider2D*> results);
    // All of them, valid until the next overlap query.
    std::span<Collider2D* const> OverlapPointAll(Vector2 point, QueryFilter filter);
    int OverlapCircle(Vector2 center, float radius, QueryFilter filter, std::span<Collider2D*> results);

private:
    // Sorts what an overlap found into creation order, once each.
    std::span<Collider2D* const> SortFound();
    int TakeFound(std::span<Collider2D*> results);

    const b2World& m_world;
    std::vector<Collider2D*> m_found;  // kept between queries, so they allocate nothing once warm
};

}  // namespace engine
