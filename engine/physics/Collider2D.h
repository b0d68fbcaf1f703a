#pragma once
#include <box2d/b2_shape.h>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/KeyedSlots.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Behaviour.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
struct BodyPose;
struct ShapeFrame;

// The base of the 2D collider kinds. While it is enabled on an active object it takes part in the
// simulation: it joins the nearest Rigidbody2D at or above its object, or, with none, a static body
// of its own that follows its transform. Its shapes take the transform's position, rotation and
// scale through all the parents, so moving, turning or scaling the object does the same to them.
// Its layer is its game object's. Disabling it, deactivating or destroying its object ends its
// contacts, with exit notices.
class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const PhysicsMaterial2D& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);

    // The body it moves with; null when it has a static body of its own or is out of the simulation.
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody; }
    // The world box around its shapes; empty, at the transform's position, while it is out of the
    // simulation.
    Bounds bounds() const;
    // Whether the point lies inside its shapes; never for an edge, which has no inside.
    bool OverlapPoint(Vector2 point) const;

    // For the physics itself: the collider a Box2D fixture belongs to, and the order colliders
    // were made in, which orders contact notices and hits at equal distances.
    static Collider2D& Of(b2Fixture& fixture);
    std::uint32_t serial() const { return m_serial; }

protected:
    Collider2D();

    // The shapes it is made of now, all of one Box2D type.
    virtual int shapeCount() const = 0;
    virtual b2Shape::Type shapeType() const = 0;
    // Writes shape `index` into `shape` (of shapeType()), placed in the body's frame through `frame`.
    // False, with `shape` untouched, when the shape would be degenerate (no size, zero scale).
    virtual bool WriteShape(int index, const ShapeFrame& frame, b2Shape& shape) const = 0;
    // After a change of radius, size or points.
    void RebuildShapes();

private:
    friend class ContactTracker;
    friend class LayerCollisionMatrix;
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body() const;
    // The nearest Rigidbody2D in the simulation at or above its object.
    Rigidbody2D* FindRigidbody() const;
    // Joins `rigidbody`, or a static body of its own when it is null.
    void Attach(Rigidbody2D* rigidbody);
    void Detach();
    BodyPose HostPose() const;
    // Brings the shapes to where the object now is on its body; true when they changed.
    bool PlaceShapes(const BodyPose& host);
    void CreateFixture(const b2Shape& shape);
    void DestroyFixtures();
    // Before a step or a query: follows its transform, a new parent above it and its layer.
    // Bodies whose shapes changed in place go to `reshaped`.
    void Sync(bool hierarchyChanged, std::vector<b2Body*>& reshaped);
    void Refilter();

    Vector2 m_offset;
    bool m_isTrigger = false;
    PhysicsMaterial2D m_material;

    PhysicsSystem* m_system = nullptr;  // while it takes part in the simulation
    Rigidbody2D* m_rigidbody = nullptr;
    b2Body* m_ownBody = nullptr;  // the static body it has when no Rigidbody2D is above it
    std::vector<b2Fixture*> m_fixtures;
    std::uint64_t m_syncedVersion = 0;    // of its transform, when its shapes were last placed
    std::uint32_t m_serial;               // creation order: orders notices and equal hits
    int m_layer = 0;                      // the layer the contact filter sees
    std::uint32_t m_shapesVersion = 0;    // goes up whenever one of its fixtures comes, goes or changes shape
    std::uint32_t m_firstPair = kNoSlot;  // the first in the contact tracker's list of its touching pairs
    // The contact hooks (Behaviour::ContactHook) that none of the behaviours hearing of its contacts was
    // found to have, as of GameObject::componentsVersion() m_quietVersion: the contact tracker leaves out
    // those notices to it while the objects of those behaviours get no other components.
    std::uint64_t m_quietVersion = 0;
    std::uint8_t m_quietTo = 0;
    // As a still trigger: the step it last looked for overlaps (0: never), the contact tracker's count of
    // still moves then, and the keys and slots of the pairs it found.
    struct StillFound {
        std::uint64_t key;
        std::uint32_t slot;
    };
    std::uint32_t m_stillLookStep = 0;
    std::uint64_t m_stillLookMoves = 0;
    std::vector<StillFound> m_stillFound;
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    std::size_t m_slot = 0;                 // place in the physics system's list
    std::size_t m_bodySlot = 0;             // place in its Rigidbody2D's list, while it has one
    std::size_t m_triggerSlot = kUnlisted;  // place in its list of triggers, while a trigger in play
    bool m_syncQueued = false;              // in the physics system's next sync
    bool m_warnedDegenerate = false;
};

}  // namespace engine
