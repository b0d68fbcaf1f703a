/*
 * Lets a bubble swallow player shots until its hit points run out. Each hit takes a point through
 * TakeHitPoint; the last one destroys the bubble in the next frame, and earlier ones play the
 * absorb routine with both bubbles.
 */
#include "rules/bubblectrl/BubbleCtrl_AbsorbBubble.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_AbsorbBubble::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this, &BubbleCtrl_AbsorbBubble::OnHitByPlayerBubble);
}

void BubbleCtrl_AbsorbBubble::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this, &BubbleCtrl_AbsorbBubble::OnHitByPlayerBubble);
}

void BubbleCtrl_AbsorbBubble::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble) {
    // A bubble no longer alive loses no more points and starts no second destruction.
    if (!bubble->m_isAlive()) return;
    if (TakeHitPoint(*bubble)) {
        DestroyNextFrame(*bubble);
        return;
    }
    // The routine is started on the manager, not on this behaviour. With 2 hit points the first
    // shot comes here and the second ends the bubble above.
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->StartRoutine(animations->AbsorbBubbleCoroutine(bubble, targetBubble));
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
