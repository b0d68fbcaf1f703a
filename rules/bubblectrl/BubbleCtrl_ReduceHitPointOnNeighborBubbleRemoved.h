#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// Wood: worn down by colour matches next to it, one hit point per match however many of the group touch
// it; it cracks on each and bursts with the last.
class BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved : public BubbleCtrlBehaviour {
public:
    void OnRemoveNeighborBubble(BubbleEntity* bubble, BubbleEntity* nbBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
