#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A bubble worn down by direct hits, repainted after each (its look may follow its hit points) and
// destroyed with the last.
class BubbleCtrl_ReduceHitPointOnHit : public BubbleCtrlBehaviour {
public:
    void OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
