#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A bubble worn down by direct hits that goes off as an effect with its last hit point (bombs, light,
// awards).
class BubbleCtrl_EffectOnHit : public BubbleCtrlBehaviour {
public:
    void OnHitByPlayerBubble(BubbleEntity* bubble, BubbleEntity* targetBubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
