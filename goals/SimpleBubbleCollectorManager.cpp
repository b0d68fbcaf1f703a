/*
 * Scores things as they fall into the trigger zone. Both trigger callbacks lead to Catch, where
 * OnCollected decides whether sound, points and label follow; OnCollect takes a thing with none of
 * these. IsDropping and ShowCollectScore use no member state, so other collectors can call them
 * too.
 */
#include "goals/SimpleBubbleCollectorManager.h"

#include "board/GameEnv.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "goals/BucketScoreEntity.h"
#include "goals/CollectorContact.h"
#include "goals/ICollectable.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kPoolPreload = 5;
constexpr int kPoolCapacity = 5;

}  // namespace

void SimpleBubbleCollectorManager::Awake() {
    if (BucketScoreEntity* label = m_scoreTemplate.get())
        PoolExtensions::CreatePool(label, kPoolPreload, kPoolCapacity);
}

void SimpleBubbleCollectorManager::OnCollect(BubbleCollector*, ICollectable& collectable) {
    collectable.OnCollected();
}

void SimpleBubbleCollectorManager::Catch(ICollectable& collectable) {
    // Read before the thing is taken, so the label shows where it was caught, whatever collecting
    // does to it.
    const engine::Vector3 where = CollectorContact::PositionOf(collectable);
    // Only a catch scores: one already taken, and leaving the zone now, is not counted again.
    if (!collectable.OnCollected()) return;
    CollectorContact::PlayOncePerFrame(Audio::SfxSoundType::Sfx_Bubble_Hit, m_lastPlayHitFrameCount);
    if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
        score->AddScore(kCollectScore);
    ShowCollectScore(m_scoreTemplate.get(), where);
}

bool SimpleBubbleCollectorManager::IsDropping(const engine::Rigidbody2D* body) {
    // The cosine of the angle to straight down: velocity (3, -4) gives 0.8 and passes, while a
    // sideways or upward one gives 0 or less. No body counts as not dropping.
    return body && engine::Vector2::Dot(body->velocity().normalized(), engine::Vector2::down()) > 0.0f;
}

void SimpleBubbleCollectorManager::ShowCollectScore(BucketScoreEntity* scoreTemplate, engine::Vector3 where) {
    BucketScoreEntity* label = scoreTemplate ? PoolExtensions::SpawnEntity(scoreTemplate) : nullptr;
    if (!label) return;
    // Over the particles rather than among the falling things: a label there would hold the turn until
    // it had faded.
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    label->transform()->SetParent(env ? env->m_particleRootTr() : nullptr, false);
    label->SetScore(kCollectScore);
    // Set after the parent, because this is a world position and changing the parent without
    // keeping it would move the label.
    label->transform()->SetPosition(where);
    label->PlayAnim();
}

void SimpleBubbleCollectorManager::OnTriggerEnter2D(engine::Collider2D* other) {
    if (ICollectable* collectable = CollectorContact::FindDroppingCollectable(other)) Catch(*collectable);
}

// A second chance for a thing that was not taken on entering, such as one moving upward then.
void SimpleBubbleCollectorManager::OnTriggerExit2D(engine::Collider2D* other) {
    if (ICollectable* collectable = CollectorContact::FindDroppingCollectable(other)) Catch(*collectable);
}

}  // namespace KelvoGame::Bubble::Play
