#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A bubble that goes off as an effect once enough shots have attached next to it.
class BubbleCtrl_EffectOnPlayerBubbleAttached : public BubbleCtrlBehaviour {
public:
    void OnAttachedByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
