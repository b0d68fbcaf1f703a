#include "goals/SimpleBubbleCollectorManager.h"

#include "core/CachedComponent.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "goals/CollectorContact.h"
#include "goals/ICollectable.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play {

void SimpleBubbleCollectorManager::OnCollect(BubbleCollector*, ICollectable& collectable) {
    collectable.OnCollected();
}

bool SimpleBubbleCollectorManager::IsDropping(const engine::Rigidbody2D* body) {
    return body && engine::Vector2::Dot(body->velocity().normalized(), engine::Vector2::down()) > 0.0f;
}

void SimpleBubbleCollectorManager::OnTriggerEnter2D(engine::Collider2D* other) {
    ICollectable* collectable = CollectorContact::FindFallingCollectable(other);
    if (!collectable || !IsDropping(other->attachedRigidbody())) return;
    CollectorContact::PlayOncePerFrame(Audio::SfxSoundType::Sfx_Bubble_Hit, m_lastPlayHitFrameCount);
    OnCollect(nullptr, *collectable);
    if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
        score->AddScore(kCollectScore);
}

}  // namespace KelvoGame::Bubble::Play
