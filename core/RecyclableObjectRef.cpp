/*
 * Checks a handle by comparing its spawn number with that of the object's current handle.
 */
#include "core/RecyclableObjectRef.h"

#include "core/RecyclableObject.h"

namespace KelvoGame {

RecyclableObjectRef::RecyclableObjectRef(RecyclableObject* object, std::uint32_t spawn)
    : m_refObject(object), m_spawn(spawn) {}

bool RecyclableObjectRef::IsValid() const {
    const RecyclableObject* object = m_refObject.get();
    // A handle from spawn 1 fails while the object is idle (0) and during spawn 2.
    return object && m_spawn != 0 && object->m_ref.m_spawn == m_spawn;
}

}  // namespace KelvoGame
