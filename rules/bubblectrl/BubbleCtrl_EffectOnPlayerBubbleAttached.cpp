/*
 * Does for shots that attach what BubbleCtrl_EffectOnHit does for direct hits: each costs a hit
 * point, and the last one queues the bubble as an effect.
 */
#include "rules/bubblectrl/BubbleCtrl_EffectOnPlayerBubbleAttached.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_EffectOnPlayerBubbleAttached::Subscribe(BubbleController& controller) {
    controller.m_onPlayerBubbleAttachedEvent.Subscribe(
        this, &BubbleCtrl_EffectOnPlayerBubbleAttached::OnAttachedByPlayerBubble);
}

void BubbleCtrl_EffectOnPlayerBubbleAttached::Unsubscribe(BubbleController& controller) {
    controller.m_onPlayerBubbleAttachedEvent.Unsubscribe(
        this, &BubbleCtrl_EffectOnPlayerBubbleAttached::OnAttachedByPlayerBubble);
}

void BubbleCtrl_EffectOnPlayerBubbleAttached::OnAttachedByPlayerBubble(BubbleEntity* bubble, BubbleEntity*) {
    // The attached shot itself is not looked at, so its colour and type make no difference.
    if (bubble->m_isAlive() && TakeHitPoint(*bubble)) QueueAsEffect(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
