#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// Spins the colour remover's picture while it idles on the board; other kinds it leaves alone.
class BubbleCtrl_AnimalOnCreated : public BubbleCtrlBehaviour {
public:
    void OnIdleAnimPlay(BubbleEntity* bubble);
    void OnIdleAnimStopPlay(BubbleEntity* bubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
