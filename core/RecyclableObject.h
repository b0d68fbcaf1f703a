#pragma once
#include <cstdint>

#include "core/RecyclableObjectRef.h"
#include "engine/pool/TemplatePool.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// The base of every pooled scene object. Idle in its pool (inactive, not spawned, no handle), then
// spawned from it (OnSpawnInPool, a new handle), then given back through PoolExtensions::Despawn.
// On a template, the pool field holds the template's own pool once it has been made.
class RecyclableObject : public engine::Behaviour {
public:
    engine::Event<> m_onSpawnEvent;
    engine::Event<> m_onDespawnEvent;  // raised while the object is being given back

    // Derived classes that extend these call the base.
    virtual void OnSpawnInPool(engine::TemplatePool* pool);
    virtual void OnSpawn();
    virtual void OnDespawn();

    bool IsSpawned() const { return m_isSpawned; }
    // The handle of the current spawn; an invalid one while idle.
    RecyclableObjectRef GetRef() const { return m_ref; }
    engine::TemplatePool* GetPool() const { return _pool.get(); }
    void SetPool(engine::TemplatePool* pool) { _pool = pool; }
    // Gives the object back to its pool after `seconds` of scaled time, unless it goes back sooner.
    void DespawnWithDelay(float seconds);

    engine::Transform* m_cachedTr();

protected:
    RecyclableObject() = default;

    // The creation hook: caches the placement. Derived classes that fetch their parts call the base.
    void Awake() override;

private:
    friend class RecyclableObjectRef;

    engine::Routine DespawnAfter(float seconds);

    engine::Ref<engine::TemplatePool> _pool;
    RecyclableObjectRef m_ref;
    engine::Transform* _cachedTr = nullptr;  // its own transform, which lives as long as it does
    bool m_isSpawned = false;
    std::uint32_t m_spawnCount = 0;
};

}  // namespace KelvoGame
