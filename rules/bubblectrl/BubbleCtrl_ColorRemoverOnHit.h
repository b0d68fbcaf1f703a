#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// The colour remover: worn down by regular shots only, it goes off with its last hit point and takes
// every bubble of the colour that finished it.
class BubbleCtrl_ColorRemoverOnHit : public BubbleCtrlBehaviour {
public:
    void OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
