#include "goals/CollectableBubble.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

bool CollectableBubble::OnCollected() {
    BubbleGraphic* graphic = GetComponent<BubbleGraphic>();
    BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
    // Already on its way out: a second end would destroy the bubble twice.
    if (!bubble || bubble->m_isPendingDestroy) return false;
    if (engine::Rigidbody2D* body = graphic->m_rigidbody2D.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity(engine::Vector2::zero());  // a kinematic body would go on at its speed
    }
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->ShowCollectedAnimation(*bubble, 0.0f);
    return true;
}

}  // namespace KelvoGame::Bubble::Play
