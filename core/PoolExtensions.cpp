/*
 * Routes spawning and giving back along two paths: entities use the pool stored on their template
 * component, while plain objects are passed on to NormalPools. SpawnEntity goes through
 * TakeInstance, which makes a missing pool, and then either starts the spawn on the copy or hands
 * it to RefuseInstance. Despawn ends the entity's spawn before its object goes back.
 */
#include "core/PoolExtensions.h"

#include "core/NormalPools.h"
#include "engine/pool/PoolSystem.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

engine::TemplatePool* PoolExtensions::CreatePool(RecyclableObject* templateComponent, int preloadCount,
                                                 int capacity) {
    if (!templateComponent) {
        engine::Log::Error("CreatePool: the template is null");
        return nullptr;
    }
    // A stored pool wins, and preloadCount and capacity are then ignored.
    if (engine::TemplatePool* stored = templateComponent->GetPool()) return stored;
    engine::TemplatePool* pool = CreatePool(templateComponent->gameObject(), preloadCount, capacity);
    // Stored on the template so that the next TakeInstance finds the pool there without asking the
    // PoolSystem.
    templateComponent->SetPool(pool);
    return pool;
}

engine::TemplatePool* PoolExtensions::CreatePool(engine::GameObject* templateObject, int preloadCount,
                                                 int capacity) {
    engine::PoolSystem& pools = engine::PoolSystem::Current();
    if (engine::TemplatePool* existing = pools.GetPool(templateObject)) {
        engine::Log::Error("CreatePool fail, pool is exit for ", templateObject->name());
        return existing;
    }
    return pools.CreatePool(templateObject, preloadCount, capacity);
}

engine::GameObject* PoolExtensions::TakeInstance(RecyclableObject* templateComponent,
                                                 engine::TemplatePool*& pool) {
    if (!templateComponent) {
        engine::Log::Error("SpawnEntity: the template is null");
        return nullptr;
    }
    // Handed back to SpawnEntity as well, which needs the pool for OnSpawnInPool or
    // RefuseInstance.
    pool = templateComponent->GetPool();
    if (!pool) {
        engine::Log::Warning("spawn with no pool created ", templateComponent->gameObject()->name());
        pool = CreatePool(templateComponent, 0, 0);
        if (!pool) return nullptr;
    }
    return pool->Spawn(nullptr, true);
}

void PoolExtensions::RefuseInstance(engine::TemplatePool& pool, engine::GameObject& instance) {
    engine::Log::Error("SpawnEntity: the copy of '", instance.name(),
                       "' lacks the template's entity class; add it in the template's builder");
    // Straight to the pool, without OnDespawn: OnSpawnInPool has not run on this copy, so there is
    // no spawn to end.
    pool.Despawn(&instance);
}

void PoolExtensions::Despawn(RecyclableObject* entity) {
    if (!entity) return;
    // Read before OnDespawn, which clears the entity's pool field; read afterwards it would be
    // null, and the entity would be destroyed instead of reused.
    engine::TemplatePool* pool = entity->GetPool();
    entity->OnDespawn();
    if (pool) {
        pool->Despawn(entity->gameObject());
        return;
    }
    engine::Log::Error("despawn with no pool ", entity->gameObject()->name());
    engine::Object::Destroy(entity->gameObject());
}

engine::GameObject* PoolExtensions::SpawnFromPool(engine::GameObject* templateObject,
                                                  engine::Transform* parent, bool active) {
    return NormalPools::SpawnFromPool(templateObject, parent, active);
}

void PoolExtensions::Despawn(engine::GameObject* instance) {
    NormalPools::Despawn(instance);
}

}  // namespace KelvoGame
