#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

b2BodyType Box2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_bodyType) return;
    m_bodyType = type;
    // Box2D lets a body that turns kinematic coast on; game code expects it to stop.
    if (type == RigidbodyType2D::Kinematic) {
        m_velocity = Vector2::zero();
        m_angularVelocity = 0.0f;
    }
    if (!m_body) return;
    m_system->m_contacts.StillMoved();
    m_body->SetType(Box2DType(type));
    if (type == RigidbodyType2D::Kinematic) {
        m_body->SetLinearVelocity(b2Vec2_zero);
        m_body->SetAngularVelocity(0.0f);
    }
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody2D on '", name(), "': a mass of ", mass, " is refused; it must be above 0");
        return;
    }
    m_mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    m_drag = drag;
    if (m_body) m_body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
    m_angularDrag = angularDrag;
    if (m_body) m_body->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    if (!m_body) return;
    m_system->StillMoved(*m_body);
    m_body->SetEnabled(simulated);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    m_detection = mode;
    if (m_body) m_body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const {
    return m_body ? ToVector2(m_body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * Mathf::Rad2Deg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!m_body) return ToVector2(BodyPose::Of(*transform()).position);
    m_system->SyncTransforms();
    return ToVector2(m_body->GetPosition());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    BodyPose pose = m_body ? BodyPose{m_body->GetPosition(), m_body->GetAngle()} : BodyPose::Of(*transform());
    pose.position = ToB2(position);
    Place(pose);
}

float Rigidbody2D::rotation() const {
    if (!m_body) return BodyPose::Of(*transform()).angle * Mathf::Rad2Deg;
    m_system->SyncTransforms();
    return m_body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    BodyPose pose = m_body ? BodyPose{m_body->GetPosition(), m_body->GetAngle()} : BodyPose::Of(*transform());
    pose.angle = degrees * Mathf::Deg2Rad;
    Place(pose);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    m_movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    m_moveRotation = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!m_body) return;
    if (mode == ForceMode2D::Force) {
        m_body->ApplyForceToCenter(ToB2(force), true);
    } else {
        m_body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!m_body) return;
    AddForce(ToVector2(b2Mul(m_body->GetTransform().q, ToB2(force))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!m_body) return;
    if (mode == ForceMode2D::Force) {
        m_body->ApplyForce(ToB2(force), ToB2(position), true);
    } else {
        m_body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!m_body) return;
    if (mode == ForceMode2D::Force) {
        m_body->ApplyTorque(torque, true);
    } else {
        m_body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::OnEnable() {
    m_system = PhysicsSystem::Current();
    if (!m_system) {
        Log::Warning("Rigidbody2D on '", name(), "': the world has no physics system, so it does not move");
        return;
    }
    m_syncedVersion = transform()->version();
    m_pose = m_readPose = BodyPose::Of(*transform());
    m_readVersion = m_syncedVersion;
    b2BodyDef def;
    def.type = Box2DType(m_bodyType);
    def.position = m_pose.position;
    def.angle = m_pose.angle;
    def.linearVelocity = ToB2(m_velocity);
    def.angularVelocity = m_angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = m_drag;
    def.angularDamping = m_angularDrag;
    def.gravityScale = m_gravityScale;
    def.bullet = m_detection == CollisionDetectionMode2D::Continuous;
    def.enabled = m_simulated;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_body = m_system->world().CreateBody(&def);
    m_system->Add(*this);
    transform()->AddWatch();
    // Colliders at or below its object that were on another body (or their own) move over to it. Every
    // collider in play watches its transform, so with no watch below but its own there is none to look for.
    if (transform()->watchesBelow() > 1) {
        for (Collider2D* collider : GetComponentsInChildren<Collider2D>()) {
            if (!collider->m_system || collider->FindRigidbody() != this) continue;
            collider->Detach();
            collider->Attach(this);
        }
    }
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    if (!m_system) return;
    // Kept for when it comes back.
    m_velocity = velocity();
    m_angularVelocity = angularVelocity();
    m_movePosition.reset();
    m_moveRotation.reset();
    // Taken out, so that the colliders detaching leave it alone; put back empty at the end for its capacity.
    std::vector<Collider2D*> colliders = std::move(m_colliders);
    m_colliders.clear();
    m_colliderGaps = 0;
    for (Collider2D* collider : colliders)
        if (collider) collider->Detach();
    m_system->StillMoved(*m_body);
    m_system->world().DestroyBody(std::exchange(m_body, nullptr));
    m_system->Remove(*this);
    transform()->RemoveWatch();
    m_system = nullptr;
    // Colliders still in play find the next body above them, or take their own. Those whose object
    // is going inactive with this one leave in their own OnDisable.
    for (Collider2D* collider : colliders)
        if (collider && collider->m_system && collider->isActiveAndEnabled())
            collider->Attach(collider->FindRigidbody());
    colliders.clear();
    if (m_colliders.empty()) m_colliders.swap(colliders);
}

void Rigidbody2D::ListCollider(Collider2D& collider) {
    collider.m_bodySlot = m_colliders.size();
    m_colliders.push_back(&collider);
}

void Rigidbody2D::UnlistCollider(Collider2D& collider) {
    const std::size_t slot = collider.m_bodySlot;
    // A body going away has taken its list out before its colliders leave it.
    if (slot >= m_colliders.size() || m_colliders[slot] != &collider) return;
    m_colliders[slot] = nullptr;
    ++m_colliderGaps;
    while (!m_colliders.empty() && !m_colliders.back()) {
        m_colliders.pop_back();
        --m_colliderGaps;
    }
    if (2 * m_colliderGaps <= m_colliders.size()) return;
    std::size_t kept = 0;
    for (Collider2D* listed : m_colliders) {
        if (!listed) continue;
        listed->m_bodySlot = kept;
        m_colliders[kept++] = listed;
    }
    m_colliders.resize(kept);
    m_colliderGaps = 0;
}

BodyPose Rigidbody2D::TransformPose() const {
    const Transform& t = *transform();
    return t.version() == m_readVersion ? m_readPose : BodyPose::Of(t);
}

void Rigidbody2D::ApplyMass() {
    if (!m_body || m_bodyType != RigidbodyType2D::Dynamic) return;
    m_body->ResetMassData();
    b2MassData data;
    m_body->GetMassData(&data);
    // The shapes' areas at density 1 say where the mass sits and how it turns; their total is
    // replaced by the mass set. With no area at all Box2D gives mass 1 and no turning.
    data.I *= m_mass / data.mass;
    data.mass = m_mass;
    m_body->SetMassData(&data);
}

void Rigidbody2D::Sync() {
    std::uint64_t version = transform()->version();
    if (version == m_syncedVersion) return;
    m_syncedVersion = version;
    BodyPose pose = m_readPose = BodyPose::Of(*transform());
    m_readVersion = version;
    if (pose.Near({m_body->GetPosition(), m_body->GetAngle()})) return;
    m_pose = pose;
    m_body->SetTransform(pose.position, pose.angle);
    m_system->StillPlaced(*m_body);
    m_body->SetAwake(true);
}

void Rigidbody2D::SteerToTargets(float dt) {
    m_velocityBeforeMove = ToVector2(m_body->GetLinearVelocity());
    m_angularVelocityBeforeMove = m_body->GetAngularVelocity();
    if (m_movePosition)
        m_body->SetLinearVelocity((1.0f / dt) * (ToB2(*m_movePosition) - m_body->GetPosition()));
    if (m_moveRotation)
        m_body->SetAngularVelocity((*m_moveRotation * Mathf::Deg2Rad - m_body->GetAngle()) / dt);
}

void Rigidbody2D::RestoreVelocities() {
    if (std::exchange(m_movePosition, std::nullopt)) m_body->SetLinearVelocity(ToB2(m_velocityBeforeMove));
    if (std::exchange(m_moveRotation, std::nullopt)) m_body->SetAngularVelocity(m_angularVelocityBeforeMove);
}

void Rigidbody2D::WriteBack() {
    if (m_bodyType == RigidbodyType2D::Static) return;
    BodyPose pose{m_body->GetPosition(), m_body->GetAngle()};
    if (pose.position == m_pose.position && pose.angle == m_pose.angle) return;
    if (m_bodyType == RigidbodyType2D::Kinematic) m_system->m_contacts.StillPlaced(*m_body);
    // When it and its colliders are all that is watched at and below its transform, the next sync has
    // nothing to do here, so the change needs no place in the queue.
    Transform* t = transform();
    WriteTransform(pose, t->watchesBelow() != 1 + colliderCount());
    // Nothing else moved since the sync before the step, so its colliders' shapes still fit. Each of them
    // sits at or below its transform: they join the body above them, and one moved elsewhere since was
    // sent to its new body by that sync, with no game code run since. The write just made is the newest
    // change anywhere, so it is their version too.
    for (Collider2D* collider : m_colliders)
        if (collider) collider->m_syncedVersion = m_syncedVersion;
}

void Rigidbody2D::WriteTransform(const BodyPose& pose, bool queue) {
    transform()->SetPlanarPose(pose.position.x, pose.position.y,
                               Quaternion::AngleAxis(pose.angle * Mathf::Rad2Deg, Vector3::forward()), queue);
    m_pose = pose;
    // Its transform has just taken the newest version of all, so no parent's is newer.
    m_syncedVersion = Transform::latestVersion();
}

void Rigidbody2D::Place(const BodyPose& pose) {
    if (m_body) {
        m_body->SetTransform(pose.position, pose.angle);
        m_system->StillPlaced(*m_body);
        m_body->SetAwake(true);
    }
    WriteTransform(pose);
}

}  // namespace engine
