/*
 * Forwards static calls from game code to the physics system of the current world. Each entry
 * point reaches that system through Ready, directly or by way of the overload it calls, so
 * transforms are synced before the work is done. Casts then make the direction a unit vector and
 * cut the length, and the layer mask travels to the queries in a QueryFilter together with the
 * trigger setting. Single-result forms run the buffer forms with room for one.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

// An endless cast still has to stop somewhere; far past any board.
constexpr float kMaxCastDistance = 1e4f;

// The world's physics with its bodies brought up to date, or null with an error.
PhysicsSystem* Ready(const char* what) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        Log::Error("Physics2D.", what, ": the world has no physics system");
        return nullptr;
    }
    // The settings come through here as well as the queries, so even reading gravity() syncs.
    system->SyncTransforms();
    return system;
}

QueryFilter FilterOf(const PhysicsSystem& system, int layerMask) {
    return {layerMask, system.queriesHitTriggers()};
}

// False, logged, for a radius or distance that makes no sense.
bool NotNegative(const char* what, const char* quantity, float value) {
    // Written as >= so that NaN is refused too; an infinite distance passes, and the casts cut it.
    if (value >= 0.0f) return true;
    Log::Error("Physics2D.", what, ": the ", quantity, " ", value, " must not be negative");
    return false;
}

// `count` decides whether the entry is used; a default RaycastHit2D stands for no hit.
RaycastHit2D First(std::span<RaycastHit2D> one, int count) {
    return count > 0 ? one[0] : RaycastHit2D{};
}

}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsSystem* system = Ready("gravity");
    return system ? system->gravity() : Vector2::zero();
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (PhysicsSystem* system = Ready("SetGravity")) system->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsSystem* system = Ready("queriesHitTriggers");
    return system && system->queriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* system = Ready("SetQueriesHitTriggers")) system->SetQueriesHitTriggers(hit);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsSystem* system = Ready("IgnoreLayerCollision"))
        system->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* system = Ready("GetIgnoreLayerCollision");
    return system && system->GetIgnoreLayerCollision(layer1, layer2);
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance, int layerMask) {
    PhysicsSystem* system = Ready("CircleCast");
    if (!system || !NotNegative("CircleCast", "radius", radius) ||
        !NotNegative("CircleCast", "distance", distance))
        return 0;
    // The query multiplies direction by length, so it needs a unit vector: (3, 4) becomes (0.6,
    // 0.8). The cut to kMaxCastDistance matters as well, since infinity times a zero component
    // would give NaN.
    Vector2 along = direction.normalized();
    // With no way to go, it finds what it starts in.
    float length = along == Vector2::zero() ? 0.0f : std::min(distance, kMaxCastDistance);
    // The hit's fraction is measured against the cut length: with an endless cast, a hit 10 units
    // away has fraction 0.001.
    return system->queries().CircleCast(origin, radius, along, length, FilterOf(*system, layerMask), results);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    std::array<RaycastHit2D, 1> hit;
    // The span is a view of `hit`, so First reads the entry after the cast has filled it,
    // whichever argument is evaluated first.
    return First(hit, CircleCast(origin, radius, direction, hit, distance, layerMask));
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                       int layerMask) {
    PhysicsSystem* system = Ready("Raycast");
    if (!system || !NotNegative("Raycast", "distance", distance)) return 0;
    Vector2 along = direction.normalized();
    // Length 0 still reports colliders that hold `origin`, because the query tests the start point
    // before it casts.
    float length = along == Vector2::zero() ? 0.0f : std::min(distance, kMaxCastDistance);
    return system->queries().Raycast(origin, along, length, FilterOf(*system, layerMask), results);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::array<RaycastHit2D, 1> hit;
    return First(hit, Raycast(origin, direction, hit, distance, layerMask));
}

int Physics2D::Linecast(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, int layerMask) {
    // From (0, 0) to (3, 4) this casts 5 units along (0.6, 0.8). Equal ends give length 0 and find
    // what holds the point. Errors are logged under the name Raycast.
    return Raycast(start, end - start, results, (end - start).magnitude(), layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    std::array<RaycastHit2D, 1> hit;
    return First(hit, Linecast(start, end, hit, layerMask));
}

int Physics2D::OverlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    PhysicsSystem* system = Ready("OverlapPoint");
    return system ? system->queries().OverlapPoint(point, FilterOf(*system, layerMask), results) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::array<Collider2D*, 1> found{};
    return OverlapPoint(point, found, layerMask) > 0 ? found[0] : nullptr;
}

void Physics2D::OverlapPointAll(Vector2 point, int layerMask, std::vector<Component*>& colliders) {
    // The loop walks a view of the query's own list, which the next overlap query overwrites, so
    // the pointers are copied out. What `colliders` held before stays.
    if (PhysicsSystem* system = Ready("OverlapPointAll"))
        for (Collider2D* collider : system->queries().OverlapPointAll(point, FilterOf(*system, layerMask)))
            colliders.push_back(collider);
}

int Physics2D::OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    PhysicsSystem* system = Ready("OverlapCircle");
    if (!system || !NotNegative("OverlapCircle", "radius", radius)) return 0;
    return system->queries().OverlapCircle(point, radius, FilterOf(*system, layerMask), results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    std::array<Collider2D*, 1> found{};
    return OverlapCircle(point, radius, found, layerMask) > 0 ? found[0] : nullptr;
}

}  // namespace engine
