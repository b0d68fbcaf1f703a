/*
 * Turns the physics contacts of one catch zone into catches. The trigger looks up the falling
 * collectable, shows the puff, passes the thing to the manager found at Awake and plays the catch
 * sound; scoring and ending the thing are left to that manager. Solid contacts only make a sound.
 */
#include "goals/BubbleCollector.h"

#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "goals/CollectorContact.h"
#include "goals/ICollectable.h"
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble::Play {

void BubbleCollector::Awake() {
    _collectorManager = GetComponentInParent<BaseBubbleCollectorManager>(true);
}

void BubbleCollector::OnTriggerEnter2D(engine::Collider2D* other) {
    ICollectable* collectable = CollectorContact::FindFallingCollectable(other);
    if (!collectable) return;
    BaseBubbleCollectorManager* manager = _collectorManager.get();
    // A zone placed outside any collector has nobody to score or end what it catches.
    if (!manager) {
        engine::Log::Error("BubbleCollector ", gameObject()->name(), " has no collector manager above it");
        return;
    }
    ShowCollectionEffect();
    manager->OnCollect(this, *collectable);
    // Plop and bounce keep separate frame counters, so one sound does not use up the other's turn
    // in the same frame.
    CollectorContact::PlayOncePerFrame(_plopSoundType, m_lastPlayPlopFrameCount);
}

void BubbleCollector::OnCollisionEnter2D(const engine::Collision2D&) {
    CollectorContact::PlayOncePerFrame(_bounceSoundType, m_lastPlayBounceFrameCount);
}

void BubbleCollector::ShowCollectionEffect() {
    ParticleEntity* particleTemplate = m_particleCollectTemplate.get();
    if (!particleTemplate) return;
    ParticleEntity* puff = PoolExtensions::SpawnEntity(particleTemplate);
    if (!puff) return;
    engine::GameObject* point = _scoreSpawnPoint.get();
    puff->transform()->SetParent(point ? point->transform() : transform(), false);
    // A pooled puff may still carry the local position of its last use, so it is zeroed after the
    // parent is set.
    puff->transform()->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace KelvoGame::Bubble::Play
