#pragma once
#include <type_traits>

#include "core/RecyclableObject.h"
#include "engine/pool/TemplatePool.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame {

// Spawning and giving back pooled scene objects: entities (RecyclableObject) through the pool stored
// on their template, plain template objects through NormalPools.
class PoolExtensions {
public:
    PoolExtensions() = delete;

    // The template's stored pool, else a new pool of its object, then stored on the template.
    static engine::TemplatePool* CreatePool(RecyclableObject* templateComponent, int preloadCount,
                                            int capacity);
    // A new pool of the template object; an existing one is refused with an error and returned.
    static engine::TemplatePool* CreatePool(engine::GameObject* templateObject, int preloadCount,
                                            int capacity);

    // An active instance of the template, with no parent, spawned (OnSpawnInPool) and returned as its T.
    // A template without a pool gets one, with a warning.
    template <typename T>
    static T* SpawnEntity(T* templateComponent) {
        static_assert(std::is_base_of_v<RecyclableObject, T>);
        engine::TemplatePool* pool = nullptr;
        engine::GameObject* instance = TakeInstance(templateComponent, pool);
        if (!instance) return nullptr;
        T* entity = instance->GetComponent<T>();
        if (!entity) {
            RefuseInstance(*pool, *instance);
            return nullptr;
        }
        entity->OnSpawnInPool(pool);
        return entity;
    }
    // Ends the entity's spawn and gives it back to its pool; one without a pool is destroyed.
    static void Despawn(RecyclableObject* entity);

    static engine::GameObject* SpawnFromPool(engine::GameObject* templateObject, engine::Transform* parent,
                                             bool active);
    template <typename T>
    static T* SpawnFromPool(engine::GameObject* templateObject, engine::Transform* parent, bool active) {
        engine::GameObject* instance = SpawnFromPool(templateObject, parent, active);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    static void Despawn(engine::GameObject* instance);

private:
    // Steps shared by every SpawnEntity: the pool (made when missing) and an active instance from it.
    static engine::GameObject* TakeInstance(RecyclableObject* templateComponent, engine::TemplatePool*& pool);
    // The copy lacks the template's entity class (the class was added to the template object by hand,
    // not by its template): logged and given back.
    static void RefuseInstance(engine::TemplatePool& pool, engine::GameObject& instance);
};

}  // namespace KelvoGame
