#pragma once
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// Paints a regular bubble in its colour; a tinted one shows no sprite of its own until the tint goes.
class BubbleCtrl_RegularBubble : public BubbleCtrlBehaviour {
public:
    void OnPaintBubble(BubbleEntity* bubble);
    void OnChangeColor(BubbleEntity* bubble, BubbleColor::Color color, bool withAnimation);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
