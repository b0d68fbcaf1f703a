#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A fire shot rescues an animal, or the animal a bubble carries, by hitting it; any shot rescues the
// animal of an empty bubble.
class BubbleCtrl_AnimalOnHit : public BubbleCtrlBehaviour {
public:
    void OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
