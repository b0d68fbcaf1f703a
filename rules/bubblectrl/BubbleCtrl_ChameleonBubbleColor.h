#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// Paints a chameleon in its colour, and in its new colour when it changes.
class BubbleCtrl_ChameleonBubbleColor : public BubbleCtrlBehaviour {
public:
    void OnPaintBubble(BubbleEntity* bubble);
    void OnChangeColor(BubbleEntity* bubble, BubbleColor::Color color, bool withAnimation);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
