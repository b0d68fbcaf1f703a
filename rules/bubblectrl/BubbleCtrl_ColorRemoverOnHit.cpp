/*
 * Charges a colour remover one hit point per regular shot and, on the last, notes that shot's
 * colour and queues the bubble as an effect.
 */
#include "rules/bubblectrl/BubbleCtrl_ColorRemoverOnHit.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_ColorRemoverOnHit::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this, &BubbleCtrl_ColorRemoverOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_ColorRemoverOnHit::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this,
                                                      &BubbleCtrl_ColorRemoverOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_ColorRemoverOnHit::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble) {
    if (!bubble->m_isAlive() || targetBubble->m_bubbleType() != BubbleType::RegularBubble) return;
    if (!TakeHitPoint(*bubble)) return;
    // Set before queueing, so the effect can find it. With two hit points, a red shot then a blue
    // one records blue alone.
    bubble->m_starTargetBubbleColor = targetBubble->m_bubbleColor;
    QueueAsEffect(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
