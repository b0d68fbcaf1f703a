#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// The black hole swallows the shots that hit it while it has hit points; the shot that takes its last one
// stays on the board and the black hole goes.
class BubbleCtrl_AbsorbBubble : public BubbleCtrlBehaviour {
public:
    void OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
