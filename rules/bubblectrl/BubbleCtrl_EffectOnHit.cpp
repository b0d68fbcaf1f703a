/*
 * Charges a hit point for a direct hit by any kind of shot and queues the bubble as an effect when
 * the last one goes.
 */
#include "rules/bubblectrl/BubbleCtrl_EffectOnHit.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_EffectOnHit::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this, &BubbleCtrl_EffectOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_EffectOnHit::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this, &BubbleCtrl_EffectOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_EffectOnHit::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity*) {
    // The order counts: a bubble that is not alive is never charged. With two hit points, only the
    // second hit queues.
    if (bubble->m_isAlive() && TakeHitPoint(*bubble)) QueueAsEffect(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
