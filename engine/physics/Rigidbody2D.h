#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/BodyPose.h"
#include "engine/scene/Behaviour.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous detection keeps a fast body from passing through other moving bodies between two
// steps; against static and kinematic bodies every dynamic body has it.
enum class CollisionDetectionMode2D { Discrete, Continuous };

// A body the 2D physics moves; the colliders on its object and below it (up to the next body) move
// with it. A dynamic body falls, collides and writes its pose back to its transform after each
// step; a kinematic one moves only by its velocity (or MovePosition and MoveRotation) and pushes
// dynamic ones; a static one stays. Moving the transform by code moves the body before the next
// step or query. The body exists while the component is enabled on an active object; `simulated`
// off takes it out of the simulation (no contacts, not found by queries) with its state kept.
// Angles are in degrees and angular velocities in degrees per second.
class Rigidbody2D final : public Behaviour {
public:
    // Room for the one collider most bodies carry is made with the body, not in the frame it starts
    // moving: a body kept disabled for later use then takes its collider without touching the heap.
    Rigidbody2D() { m_colliders.reserve(1); }

    RigidbodyType2D bodyType() const { return m_bodyType; }
    // Any time, also from a contact handler. Becoming kinematic stops the body where it is.
    void SetBodyType(RigidbodyType2D type);
    // Of a dynamic body; the default is 1. A mass of 0 or less is refused with an error.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float angularDrag);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Where the body is now, with transforms moved by code taken into account. Setting them moves
    // body and transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body there over the next step, pushing what is in the way: how kinematic bodies move.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Forces act over the next step; impulses change the velocity at once. They reach dynamic
    // bodies only.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // `force` in the body's own axes.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class Collider2D;
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;

    // Its colliders in the order they came. One that leaves leaves a gap, so that leaving costs the same
    // on a body with thousands; the gaps close, in order, once they are half the list.
    void ListCollider(Collider2D& collider);
    void UnlistCollider(Collider2D& collider);
    int colliderCount() const { return static_cast<int>(m_colliders.size() - m_colliderGaps); }
    // BodyPose::Of its transform; the last one read, while the transform has not changed since.
    BodyPose TransformPose() const;
    // The mass as set, spread over the shapes as their areas say.
    void ApplyMass();
    // Before a step or a query: a transform moved by code moves the body.
    void Sync();
    // Around a step: the velocity that takes the body to its MovePosition/MoveRotation targets. Most
    // bodies have none, so that look is inline.
    bool hasMoveTargets() const { return m_movePosition || m_moveRotation; }
    void BeginMove(float dt) {
        if (hasMoveTargets()) SteerToTargets(dt);
    }
    void EndMove() {
        if (hasMoveTargets()) RestoreVelocities();
    }
    void SteerToTargets(float dt);
    void RestoreVelocities();
    // After a step: a body that moved writes its pose to its transform.
    void WriteBack();
    // `queue` false: the change needs no sync (see Transform::SetPlanarPose).
    void WriteTransform(const BodyPose& pose, bool queue = true);
    // Body and transform at once.
    void Place(const BodyPose& pose);

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    bool m_simulated = true;
    CollisionDetectionMode2D m_detection = CollisionDetectionMode2D::Discrete;
    Vector2 m_velocity;              // kept while there is no body
    float m_angularVelocity = 0.0f;  // degrees per second, likewise

    PhysicsSystem* m_system = nullptr;  // while the body exists
    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders;  // null where one left
    std::size_t m_colliderGaps = 0;
    BodyPose m_pose;                                  // the pose body and transform last agreed on
    std::uint64_t m_syncedVersion = 0;                // of the transform at that moment
    BodyPose m_readPose;                              // BodyPose::Of the transform...
    std::uint64_t m_readVersion = ~std::uint64_t{0};  // ...at this version of it (none yet)
    std::size_t m_slot = 0;                           // place in the physics system's list
    bool m_syncQueued = false;                        // in the physics system's next sync
    std::optional<Vector2> m_movePosition;
    std::optional<float> m_moveRotation;  // degrees
    Vector2 m_velocityBeforeMove;
    float m_angularVelocityBeforeMove = 0.0f;  // radians per second
};

}  // namespace engine
