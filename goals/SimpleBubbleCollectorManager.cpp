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
    if (!collectable) return;
    if (!IsDropping(other->attachedRigidbody())) {
        m_risingInside.emplace_back(other);
        return;
    }
    Take(*collectable);
}

void SimpleBubbleCollectorManager::OnTriggerExit2D(engine::Collider2D* other) {
    std::erase_if(m_risingInside,
                  [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
}

void SimpleBubbleCollectorManager::FixedUpdate() {
    for (std::size_t i = 0; i < m_risingInside.size();) {
        engine::Collider2D* other = m_risingInside[i].get();
        // Gone, switched off or off the falling layer (given back to its pool) meanwhile: no longer watched.
        ICollectable* collectable =
            other && other->isActiveAndEnabled() ? CollectorContact::FindFallingCollectable(other) : nullptr;
        if (collectable && !IsDropping(other->attachedRigidbody())) {
            ++i;
            continue;
        }
        m_risingInside.erase(m_risingInside.begin() + static_cast<std::ptrdiff_t>(i));
        if (collectable) Take(*collectable);
    }
}

void SimpleBubbleCollectorManager::Take(ICollectable& collectable) {
    CollectorContact::PlayOncePerFrame(Audio::SfxSoundType::Sfx_Bubble_Hit, m_lastPlayHitFrameCount);
    OnCollect(nullptr, collectable);
    if (BubbleScoreManager* score = CachedComponent<BubbleScoreManager>::Instance())
        score->AddScore(kCollectScore);
}

}  // namespace KelvoGame::Bubble::Play
