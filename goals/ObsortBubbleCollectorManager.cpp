/*
 * Takes what falls into the hole's trigger zone and scores it on arrival. Both trigger callbacks
 * go through Obsort, which passes the thing to the mover; the mover later raises the event
 * subscribed to in Awake, and OnObsorted does the collecting, points, label and sound. Without a
 * mover, or through OnCollect, a thing reaches OnObsorted at once.
 */
#include "goals/ObsortBubbleCollectorManager.h"

#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "goals/BucketScoreEntity.h"
#include "goals/CollectorContact.h"
#include "goals/ICollectable.h"
#include "goals/ObsortToBlackhold.h"
#include "goals/SimpleBubbleCollectorManager.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kPoolPreload = 5;
constexpr int kPoolCapacity = 5;

}  // namespace

void ObsortBubbleCollectorManager::Awake() {
    if (BucketScoreEntity* label = m_scoreTemplate.get())
        PoolExtensions::CreatePool(label, kPoolPreload, kPoolCapacity);
    if (ObsortToBlackhold* obsorter = m_obsorter.get())
        obsorter->m_onObsortedEvent.Subscribe(this, &ObsortBubbleCollectorManager::OnObsorted);
}

void ObsortBubbleCollectorManager::OnDestroy() {
    if (ObsortToBlackhold* obsorter = m_obsorter.get())
        obsorter->m_onObsortedEvent.Unsubscribe(this, &ObsortBubbleCollectorManager::OnObsorted);
}

void ObsortBubbleCollectorManager::OnTriggerEnter2D(engine::Collider2D* other) {
    if (ICollectable* collectable = CollectorContact::FindDroppingCollectable(other)) Obsort(*collectable);
}

void ObsortBubbleCollectorManager::OnTriggerExit2D(engine::Collider2D* other) {
    if (ICollectable* collectable = CollectorContact::FindDroppingCollectable(other)) Obsort(*collectable);
}

// A thing still on its way may trigger again on leaving the zone; the mover ignores one it already
// holds.
void ObsortBubbleCollectorManager::Obsort(ICollectable& collectable) {
    if (ObsortToBlackhold* obsorter = m_obsorter.get())
        obsorter->ObsortBubble(collectable);
    else
        OnObsorted(&collectable);
}

void ObsortBubbleCollectorManager::OnCollect(BubbleCollector*, ICollectable& collectable) {
    OnObsorted(&collectable);
}

void ObsortBubbleCollectorManager::OnObsorted(ICollectable* collectable) {
    // A thing that refuses to be taken brings no points, label or sound.
    if (!collectable || !collectable->OnCollected()) return;
    if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
        score->AddScore(SimpleBubbleCollectorManager::kCollectScore);
    // Counted up before it is used: with three points the first labels show at index 1, 2, then 0.
    // The empty list is tested first, since the remainder by its size would divide by zero; the
    // label then shows at this object's own position.
    ++_spawnScorePointCount;
    const engine::Transform* point =
        m_scoreSpawnPoint.empty()
            ? nullptr
            : m_scoreSpawnPoint[_spawnScorePointCount % static_cast<int>(m_scoreSpawnPoint.size())].get();
    const engine::Vector3 where = point ? point->position() : transform()->position();
    SimpleBubbleCollectorManager::ShowCollectScore(m_scoreTemplate.get(), where);
    CollectorContact::PlayOncePerFrame(Audio::SfxSoundType::Sfx_Bubble_Hit, m_lastPlayHitFrameCount);
}

}  // namespace KelvoGame::Bubble::Play
