#include "presentation/ParticleEntity.h"

#include "core/PoolExtensions.h"

namespace KelvoGame::Bubble::Play {

void ParticleEntity::Awake() {
    _particleRoot = GetComponentInChildren<engine::ParticleSystem>(true);
    EntityBase::Awake();
}

void ParticleEntity::Play() {
    if (engine::ParticleSystem* particles = _particleRoot.get()) particles->Play(true);
}

void ParticleEntity::Update() {
    // One without particles has no end of its own: whoever spawned it gives it back.
    const engine::ParticleSystem* particles = _particleRoot.get();
    if (IsSpawned() && particles && !particles->IsAlive()) PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
