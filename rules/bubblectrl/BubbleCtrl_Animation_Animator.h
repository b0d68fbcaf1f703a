#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// Runs the graphic's animator while the bubble idles on the board.
class BubbleCtrl_Animation_Animator : public BubbleCtrlBehaviour {
public:
    float m_speed = 1.0f;

    void PlayIdelAnimation(BubbleEntity* bubble);
    void StopIdleAnimation(BubbleEntity* bubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
