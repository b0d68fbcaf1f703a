/*
 * Reaches the other side's object and transform through its collider, and returns contact points
 * as copies, checking the index first so that no read leaves the filled part of the array.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Log.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    return m_collider->gameObject();
}

Transform* Collision2D::transform() const {
    return m_collider->transform();
}

ContactPoint2D Collision2D::GetContact(int index) const {
    if (index < 0 || index >= m_contactCount) {
        Log::Error("Collision2D::GetContact: no contact ", index, " of ", m_contactCount);
        return {};
    }
    return m_contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
