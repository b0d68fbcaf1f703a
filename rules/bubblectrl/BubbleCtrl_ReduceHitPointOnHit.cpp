/*
 * Takes a hit point for each direct hit on a living bubble, repaints it, and schedules its
 * destruction when none is left.
 */
#include "rules/bubblectrl/BubbleCtrl_ReduceHitPointOnHit.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_ReduceHitPointOnHit::Subscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Subscribe(this,
                                                    &BubbleCtrl_ReduceHitPointOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_ReduceHitPointOnHit::Unsubscribe(BubbleController& controller) {
    controller.m_onHitByPlayerBubbleEvent.Unsubscribe(this,
                                                      &BubbleCtrl_ReduceHitPointOnHit::OnHitByPlayerBubble);
}

void BubbleCtrl_ReduceHitPointOnHit::OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity*) {
    if (!bubble->m_isAlive()) return;
    const bool last = TakeHitPoint(*bubble);
    // Follows the charge so that the new count is what gets painted. The outcome is kept in a
    // variable because the final hit is repainted too, before the bubble is destroyed.
    BubbleEntityExtension::PaintBubble(*bubble);
    if (last) DestroyNextFrame(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
