#include "goals/HitGameTarget.h"

#include "board/BubbleEntity.h"
#include "board/BubbleTracker.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble::Play {

void HitGameTarget::OnFirstEnable() {
    BaseGameTarget::OnFirstEnable();
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    if (m_gameLevel) m_gameLevel->m_onRemoveBubbleEvent.Subscribe(this, &HitGameTarget::OnRemoveBubble);
}

void HitGameTarget::OnTargetDestroy() {
    if (m_gameLevel) m_gameLevel->m_onRemoveBubbleEvent.Unsubscribe(this, &HitGameTarget::OnRemoveBubble);
    BaseGameTarget::OnTargetDestroy();
}

void HitGameTarget::SetupTarget() {
    BaseGameTarget::SetupTarget();
    const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
    const int shields = tracker ? tracker->GetCount(BubbleType::DragonShieldBubble) : 0;
    SetMaxCollectionCount(shields);
    SetCurCollectionCount(shields);
}

void HitGameTarget::OnCollectTarget() {
    SetCurCollectionCount(m_curCollectionCount() - 1);
    if (m_curCollectionCount() <= 0) OnTargetAcquired();
}

void HitGameTarget::OnRemoveBubble(BubbleEntity* bubble) {
    if (!bubble || bubble->m_bubbleType() != BubbleType::DragonShieldBubble) return;
    // A rule's removal marks the bubble first (pending destroy, or its fall under way); a restart's
    // teardown marks nothing, and must not count as shields broken.
    if (bubble->m_isPendingDestroy || bubble->m_hangIsProcessed) OnCollectTarget();
}

}  // namespace KelvoGame::Bubble::Play
