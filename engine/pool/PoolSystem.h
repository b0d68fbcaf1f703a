#pragma once
#include <vector>

#include "engine/pool/TemplatePool.h"
#include "engine/runtime/WorldSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The world's template pools, one per template object. A template object is any object made from a
// registered template (Instantiate by name), usually kept inactive by its scene; its pool makes more
// copies by running that template again, so state set on the template at run time is not copied.
//
// A pool's root object is made where new root objects go (the scene being built, else the active
// scene), or in the persistent scene when the template is persistent, and the pool ends with that
// scene. Instances go back to their pool at once when given back; nothing waits for the end of the frame.
class PoolSystem final : public WorldSystem {
public:
    // The current world's pools; added to the world on first use when it has none.
    static PoolSystem& Current();

    // A new pool with `preloadCount` idle instances made at once. Refused, with an error: a null
    // template or one not made from a template (null), a template that has a pool (that pool).
    TemplatePool* CreatePool(GameObject* templateObject, int preloadCount = 0, int capacity = 0);
    // Null when the template has no pool, or its pool is being destroyed.
    TemplatePool* GetPool(const GameObject* templateObject) const;
    bool HasPool(const GameObject* templateObject) const { return GetPool(templateObject) != nullptr; }
    // The live pools, in the order they were made.
    std::vector<TemplatePool*> Pools() const;
    // The pool is forgotten at once; its root, its idle instances and the instances it handed out are
    // destroyed at the end of the frame.
    void DestroyPool(TemplatePool* pool);

private:
    static bool IsLive(const Ref<TemplatePool>& pool);

    std::vector<Ref<TemplatePool>> m_pools;
};

}  // namespace engine
