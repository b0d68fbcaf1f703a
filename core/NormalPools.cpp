/*
 * Hands out instances of a template and remembers, by instance id, which pool each came from.
 * Spawning makes the template's pool on first use and records the instance; despawning looks that
 * record up, so callers need not keep the template. The records live in the component that Find
 * returns, so both calls must reach the same one.
 */
#include "core/NormalPools.h"

#include "core/CachedComponent.h"
#include "engine/pool/PoolSystem.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

NormalPools* NormalPools::Find() {
    NormalPools* pools = CachedComponent<NormalPools>::Instance();
    if (!pools) engine::Log::Error("NormalPools: there is none in the loaded scenes");
    return pools;
}

engine::GameObject* NormalPools::SpawnFromPool(engine::GameObject* templateObject, engine::Transform* parent,
                                               bool active) {
    NormalPools* self = Find();
    if (!self) return nullptr;
    engine::PoolSystem& pools = engine::PoolSystem::Current();
    engine::TemplatePool* pool = pools.GetPool(templateObject);
    if (!pool) pool = pools.CreatePool(templateObject, 0, 0);
    if (!pool) return nullptr;
    engine::GameObject* instance = pool->Spawn(parent, active);
    if (instance) self->m_spawnedObjects[instance->GetInstanceID()] = pool;
    return instance;
}

void NormalPools::Despawn(engine::GameObject* instance) {
    NormalPools* self = Find();
    if (!self) return;
    auto found =
        instance ? self->m_spawnedObjects.find(instance->GetInstanceID()) : self->m_spawnedObjects.end();
    if (found == self->m_spawnedObjects.end()) {
        engine::Log::Error("Cannot Despawn ins ", instance ? instance->name() : "null");
        return;
    }
    engine::TemplatePool* pool = found->second.get();
    // Erased even when the pool is gone, and before the hand-back, so a second Despawn of the same
    // instance is refused above.
    self->m_spawnedObjects.erase(found);
    // A pool that went with its scene has its instances destroyed at the end of the frame.
    if (pool) pool->Despawn(instance);
}

}  // namespace KelvoGame
