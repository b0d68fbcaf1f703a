#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <utility>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

template <typename T>
void PhysicsSystem::Unlist(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.m_slot] = last;
    last->m_slot = item.m_slot;
    list.pop_back();
}

PhysicsSystem* PhysicsSystem::s_current = nullptr;

PhysicsSystem::PhysicsSystem() : m_world(b2Vec2(0.0f, -9.81f)) {
    m_world.SetContactFilter(&m_layers);
    m_world.SetContactListener(&m_contacts);
    s_current = this;
}

PhysicsSystem::~PhysicsSystem() {
    s_current = nullptr;
}

Vector2 PhysicsSystem::gravity() const {
    return ToVector2(m_world.GetGravity());
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
    m_world.SetGravity(ToB2(gravity));
}

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    m_layers.Ignore(layerA, layerB, ignore);
    m_contacts.StillMoved();
    // Contacts already made are filtered again at the next step.
    for (Collider2D* collider : m_colliders)
        collider->Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !m_layers.Collides(layerA, layerB);
}

void PhysicsSystem::SyncTransforms() {
    Transform::TakeChanged([this](Transform& changed) { QueueSync(*changed.gameObject()); });
    if (m_changedBodies.empty() && m_changedColliders.empty()) return;
    // In the order of the lists, as a sync of everything would go: Box2D's contacts follow it.
    auto bySlot = [](const auto* a, const auto* b) { return a->m_slot < b->m_slot; };
    std::sort(m_changedBodies.begin(), m_changedBodies.end(), bySlot);
    std::sort(m_changedColliders.begin(), m_changedColliders.end(), bySlot);
    const bool hierarchyChanged = Transform::hierarchyVersion() != m_syncedHierarchy;
    for (Rigidbody2D* rigidbody : m_changedBodies) {
        rigidbody->m_syncQueued = false;
        rigidbody->Sync();
    }
    m_reshaped.clear();
    for (Collider2D* collider : m_changedColliders) {
        collider->m_syncQueued = false;
        collider->Sync(hierarchyChanged, m_reshaped);
    }
    m_changedBodies.clear();
    m_changedColliders.clear();
    std::sort(m_reshaped.begin(), m_reshaped.end());
    m_reshaped.erase(std::unique(m_reshaped.begin(), m_reshaped.end()), m_reshaped.end());
    // Shapes changed in place are in the broad phase at their old extent until their body is placed again.
    for (b2Body* body : m_reshaped)
        body->SetTransform(body->GetPosition(), body->GetAngle());
    m_syncedHierarchy = Transform::hierarchyVersion();
}

void PhysicsSystem::StillMoved(const b2Body& body) {
    if (body.GetType() != b2_dynamicBody) m_contacts.StillMoved();
}

void PhysicsSystem::StillPlaced(const b2Body& body) {
    if (body.GetType() != b2_dynamicBody) m_contacts.StillPlaced(body);
}

void PhysicsSystem::QueueSync(GameObject& changed) {
    for (std::size_t i = 0, n = changed.componentCount(); i < n; ++i) {
        Component* component = changed.GetComponentAt(i);
        if (auto* rigidbody = ComponentType::Cast<Rigidbody2D>(component)) {
            if (rigidbody->m_system == this && !std::exchange(rigidbody->m_syncQueued, true))
                m_changedBodies.push_back(rigidbody);
        } else if (auto* collider = ComponentType::Cast<Collider2D>(component)) {
            if (collider->m_system == this && !std::exchange(collider->m_syncQueued, true))
                m_changedColliders.push_back(collider);
        }
    }
}

void PhysicsSystem::OnPhysicsStep() {
    const float dt = Time::fixedDeltaTime();
    SyncTransforms();
    for (Rigidbody2D* rigidbody : m_rigidbodies)
        rigidbody->BeginMove(dt);
    m_contacts.BeginStep();
    m_world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rigidbody : m_rigidbodies) {
        rigidbody->EndMove();
        rigidbody->WriteBack();
    }
    m_contacts.Collect(m_world, m_triggers, m_layers);
    m_contacts.Deliver();
}

void PhysicsSystem::Add(Collider2D& collider) {
    collider.m_slot = m_colliders.size();
    m_colliders.push_back(&collider);
    ListTrigger(collider, collider.isTrigger());
}

void PhysicsSystem::Remove(Collider2D& collider) {
    Unlist(m_colliders, collider);
    ListTrigger(collider, false);
    m_contacts.Forget(collider);
}

void PhysicsSystem::ListTrigger(Collider2D& collider, bool isTrigger) {
    const bool listed = collider.m_triggerSlot != Collider2D::kUnlisted;
    if (isTrigger == listed) return;
    if (isTrigger) {
        collider.m_triggerSlot = m_triggers.size();
        m_triggers.push_back(&collider);
        return;
    }
    Collider2D* last = m_triggers.back();
    m_triggers[collider.m_triggerSlot] = last;
    last->m_triggerSlot = collider.m_triggerSlot;
    m_triggers.pop_back();
    collider.m_triggerSlot = Collider2D::kUnlisted;
}

void PhysicsSystem::Add(Rigidbody2D& rigidbody) {
    rigidbody.m_slot = m_rigidbodies.size();
    m_rigidbodies.push_back(&rigidbody);
}

void PhysicsSystem::Remove(Rigidbody2D& rigidbody) {
    Unlist(m_rigidbodies, rigidbody);
}

}  // namespace engine

// Box2D times its steps for b2World::GetProfile(), which nothing here reads: every island's solve and
// every time-of-impact search reads the system clock. A step of 300 falling bubbles did so about 2,000
// times, about 15 % of that step. The library calls its timer through the dynamic symbol table, so these
// definitions take the place of its own in the whole program, as a program's operator new does for the
// standard library's: a timer that reads no clock, and a profile of zeros.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
