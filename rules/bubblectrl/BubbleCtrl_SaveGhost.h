#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// The ghost is freed when the last living bubble around it goes: the turret locks, the shots in flight
// are called off and the ghost flies to the goal, which wins the level.
class BubbleCtrl_SaveGhost : public BubbleCtrlBehaviour {
public:
    void OnRemoveNeighborBubble(BubbleEntity* bubble, BubbleEntity* nbBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
