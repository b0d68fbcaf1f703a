/*
 * Gives a tinted bubble the colour of a neighbour that has just been removed. The event comes for
 * neighbours of all kinds, so the first test filters them; after it the tint goes, the colour
 * changes, the look is refreshed and the animation plays, in that order.
 */
#include "rules/bubblectrl/BubbleCtrl_TintColor.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_TintColor::Subscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Subscribe(this, &BubbleCtrl_TintColor::OnRemoveNeighborBubble);
}

void BubbleCtrl_TintColor::Unsubscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Unsubscribe(this,
                                                          &BubbleCtrl_TintColor::OnRemoveNeighborBubble);
}

void BubbleCtrl_TintColor::OnRemoveNeighborBubble(BubbleEntity* bubble, BubbleEntity* nbBubble) {
    // The Tint test also makes this happen once: if a red neighbour goes and then a blue one, the
    // bubble is red and the second call stops here.
    if (nbBubble->m_bubbleType() != BubbleType::RegularBubble ||
        nbBubble->m_bubbleColor == BubbleColor::None || !bubble->HasAttr(BubbleAttrFlagType::Tint))
        return;
    // The tint goes first, so the repaint of the colour change shows the bubble's own sprite.
    BubbleEntityExtension::RemoveAttr(*bubble, BubbleAttrFlagType::Tint);
    BubbleEntityExtension::ChangeColor(*bubble, nbBubble->m_bubbleColor, true);
    BubbleEntityExtension::UpdateBubbleUIByAttr(*bubble);
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->ShowTintAnimation(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
