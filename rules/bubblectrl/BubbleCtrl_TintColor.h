#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A tinted bubble takes the colour of the first regular neighbour popped beside it and loses its tint.
class BubbleCtrl_TintColor : public BubbleCtrlBehaviour {
public:
    void OnRemoveNeighborBubble(BubbleEntity* bubble, BubbleEntity* nbBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
