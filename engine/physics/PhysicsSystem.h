#pragma once
#include <box2d/b2_world.h>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The 2D physics of the world: one Box2D world (gravity (0, -9.81), units in metres), the bodies
// and colliders taking part, and the step, run in each of the frame's fixed steps:
//  1. transforms moved by code move their bodies and shapes, layer changes reach the contact filter
//     (only those of transforms changed since the last sync are looked at);
//  2. Box2D steps by the fixed step (8 velocity and 3 position iterations);
//  3. bodies that moved write their pose to their transforms;
//  4. the contact notices of the step go out, in the order of the colliders' creation.
// Queries (through Physics2D) push moved transforms first too, so they see where things are now.
// Game code never runs inside the Box2D step, so a handler may change bodies and destroy objects.
class PhysicsSystem final : public WorldSystem {
public:
    PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;
    ~PhysicsSystem() override;

    // The current world's, or null when it has none.
    static PhysicsSystem* Current() { return s_current; }

    b2World& world() { return m_world; }
    PhysicsQueries& queries() { return m_queries; }

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Whether queries see triggers; they do unless told otherwise.
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }

    // Brings bodies and shapes to where their transforms are, for the transforms that changed since
    // the last time.
    void SyncTransforms();

    void OnPhysicsStep() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Add(Collider2D& collider);
    // May send exit notices, so it comes last in a collider's leaving.
    void Remove(Collider2D& collider);
    // Keeps the list of triggers in play up to date with the collider's kind.
    void ListTrigger(Collider2D& collider, bool isTrigger);
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);
    // The bodies and colliders on a changed transform wait for the sync.
    void QueueSync(GameObject& changed);
    // For still triggers, unless `body` is dynamic: ContactTracker::StillMoved and StillPlaced.
    void StillMoved(const b2Body& body);
    void StillPlaced(const b2Body& body);
    // Swap-and-pop from a registration list whose entries know their slot.
    template <typename T>
    static void Unlist(std::vector<T*>& list, T& item);

    static PhysicsSystem* s_current;

    // The filter and listener first: Box2D calls them until its world is gone.
    LayerCollisionMatrix m_layers;
    ContactTracker m_contacts;
    b2World m_world;
    PhysicsQueries m_queries{m_world};
    std::vector<Rigidbody2D*> m_rigidbodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Collider2D*> m_triggers;  // those of m_colliders that are triggers, in no order
    // Scratch of a sync: what the changed transforms carry, and the bodies reshaped.
    std::vector<Rigidbody2D*> m_changedBodies;
    std::vector<Collider2D*> m_changedColliders;
    std::vector<b2Body*> m_reshaped;
    std::uint64_t m_syncedHierarchy = 0;  // Transform::hierarchyVersion() at the last sync
    bool m_queriesHitTriggers = true;
};

}  // namespace engine
