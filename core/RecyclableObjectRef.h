#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"

namespace KelvoGame {

class RecyclableObject;

// A handle on one spawn of a pooled object. It turns invalid when that spawn ends (the object goes back
// to its pool) or the object is destroyed, and stays invalid when the same object is spawned again: the
// new spawn has a new handle. A default handle is the "none" of an idle object.
class RecyclableObjectRef {
public:
    RecyclableObjectRef() = default;

    bool IsValid() const;
    // The object while the handle is valid, else null.
    RecyclableObject* refObject() const { return IsValid() ? m_refObject.get() : nullptr; }

    bool operator==(const RecyclableObjectRef& o) const {
        return m_refObject == o.m_refObject && m_spawn == o.m_spawn;
    }

private:
    friend class RecyclableObject;
    RecyclableObjectRef(RecyclableObject* object, std::uint32_t spawn);

    engine::Ref<RecyclableObject> m_refObject;
    std::uint32_t m_spawn = 0;  // which spawn of the object, from 1
};

}  // namespace KelvoGame
