#pragma once
#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Component;

// The 2D physics of the current world as game code reaches it: settings, the layer collision
// matrix and queries. Every query first brings bodies to where their transforms are now. Casts
// write one hit per collider into the caller's buffer, the nearest first, keeping the nearest
// when it is too small; a cast that starts inside a collider hits it at distance 0. Overlaps write
// colliders in the order they were made. Each returns how many it wrote; the single-result forms
// give the nearest (or first) or nothing. Without a physics system in the world they log an error
// and find nothing.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // Whether queries see triggers; true at first.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Colliders on two layers that ignore each other make no contact and no notice.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // A circle of `radius` swept from `origin` along `direction` (any length but zero) for `distance`.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                       float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static int Linecast(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                        int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);

    static int OverlapPoint(Vector2 point, std::span<Collider2D*> results,
                            int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Appends every collider holding the point: the pointer's hit test of the event system's 2D raycaster.
    static void OverlapPointAll(Vector2 point, int layerMask, std::vector<Component*>& colliders);
    static int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results,
                             int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
