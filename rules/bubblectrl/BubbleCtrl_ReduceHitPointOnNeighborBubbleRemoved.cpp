/*
 * Wears a bubble down when its neighbours are removed by matches. The match number on the removed
 * neighbour is checked against a list kept on the bubble, so a group counts once; a new number
 * costs a hit point, repaints the bubble and plays a break or explosion at its place.
 */
#include "rules/bubblectrl/BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved.h"

#include <algorithm>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved::Subscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Subscribe(
        this, &BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved::OnRemoveNeighborBubble);
}

void BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved::Unsubscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Unsubscribe(
        this, &BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved::OnRemoveNeighborBubble);
}

void BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved::OnRemoveNeighborBubble(BubbleEntity* bubble,
                                                                              BubbleEntity* nbBubble) {
    const int matchId = nbBubble->m_matchSequenceId;
    // A neighbour with match number 0 costs nothing and is not recorded.
    if (!bubble->m_isAlive() || matchId == 0) return;
    List<int>& seen = bubble->m_recordedMatchSequenceIdList;
    // If three neighbours of match 7 go, the first records 7 and takes a point, and the other two
    // return here. A neighbour of match 8 then takes the next point.
    if (std::ranges::find(seen, matchId) != seen.end()) return;
    seen.push_back(matchId);
    const bool last = TakeHitPoint(*bubble);
    BubbleEntityExtension::PaintBubble(*bubble);
    BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance();
    if (animations && bubble->m_bubbleGraphic) {
        const engine::Vector3 at = bubble->m_bubbleGraphic->transform()->position();
        if (last)
            animations->ShowWoodExplosionAnimationAtPoint(at);
        else
            animations->ShowWoodBreakAnimationAtPoint(at);
    }
    // Stands outside the animation block, so the bubble goes even without an animation manager or
    // graphic.
    if (last) DestroyNextFrame(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
