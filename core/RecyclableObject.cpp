/*
 * Opens and closes the spawns of a pooled object, giving each a fresh handle and raising an event
 * at both ends.
 */
#include "core/RecyclableObject.h"

#include "core/PoolExtensions.h"

namespace KelvoGame {

void RecyclableObject::OnSpawnInPool(engine::TemplatePool* pool) {
    _pool = pool;
    OnSpawn();
}

void RecyclableObject::OnSpawn() {
    m_isSpawned = true;
    // Set before the event, so handlers already get the new handle. Counting first makes the first
    // spawn 1, which leaves 0 for the invalid handle.
    m_ref = RecyclableObjectRef(this, ++m_spawnCount);
    m_onSpawnEvent.Raise();
}

void RecyclableObject::OnDespawn() {
    m_isSpawned = false;
    m_ref = {};  // every copy of the old handle now reads invalid
    m_onDespawnEvent.Raise();
    // Cleared after the event, so despawn handlers can still read the pool.
    _pool = nullptr;
}

void RecyclableObject::DespawnWithDelay(float seconds) {
    StartRoutine(DespawnAfter(seconds));
}

engine::Routine RecyclableObject::DespawnAfter(float seconds) {
    co_yield engine::Wait::Seconds(seconds);
    PoolExtensions::Despawn(this);
}

engine::Transform* RecyclableObject::m_cachedTr() {
    if (!_cachedTr) _cachedTr = transform();
    return _cachedTr;
}

void RecyclableObject::Awake() {
    m_cachedTr();
}

}  // namespace KelvoGame
