#pragma once
#include <array>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// A collision notice as the receiving object sees it: `collider` and `rigidbody` are the other
// side's, `otherCollider` and `otherRigidbody` its own. An exit notice carries no contact points.
// Pointers hold for the duration of the call.
class Collision2D {
public:
    static constexpr int kMaxContacts = 4;

    Collider2D* collider() const { return m_collider; }
    Collider2D* otherCollider() const { return m_otherCollider; }
    Rigidbody2D* rigidbody() const { return m_rigidbody; }
    Rigidbody2D* otherRigidbody() const { return m_otherRigidbody; }
    // The other side's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
    // Of the other body with respect to its own.
    Vector2 relativeVelocity() const { return m_relativeVelocity; }

    int contactCount() const { return m_contactCount; }
    std::span<const ContactPoint2D> contacts() const {
        return {m_contacts.data(), std::size_t(m_contactCount)};
    }
    // An index out of range is logged and gives an empty contact.
    ContactPoint2D GetContact(int index) const;

private:
    friend class ContactTracker;

    Collider2D* m_collider = nullptr;
    Collider2D* m_otherCollider = nullptr;
    Rigidbody2D* m_rigidbody = nullptr;
    Rigidbody2D* m_otherRigidbody = nullptr;
    Vector2 m_relativeVelocity;
    std::array<ContactPoint2D, kMaxContacts> m_contacts{};
    int m_contactCount = 0;
};

}  // namespace engine
