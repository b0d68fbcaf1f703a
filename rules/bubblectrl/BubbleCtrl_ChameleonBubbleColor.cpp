/*
 * Keeps a chameleon's sprite in step with its colour: the paint event and the colour change event
 * both end in PaintColorSprite, and differ only in where the colour comes from.
 */
#include "rules/bubblectrl/BubbleCtrl_ChameleonBubbleColor.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_ChameleonBubbleColor::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_ChameleonBubbleColor::OnPaintBubble);
    controller.m_onBubbleColorChangedEvent.Subscribe(this, &BubbleCtrl_ChameleonBubbleColor::OnChangeColor);
}

void BubbleCtrl_ChameleonBubbleColor::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_ChameleonBubbleColor::OnPaintBubble);
    controller.m_onBubbleColorChangedEvent.Unsubscribe(this, &BubbleCtrl_ChameleonBubbleColor::OnChangeColor);
}

void BubbleCtrl_ChameleonBubbleColor::OnPaintBubble(BubbleEntity* bubble) {
    PaintColorSprite(*bubble, bubble->m_bubbleColor);
}

// Paints the colour the event carries, so the result does not depend on whether m_bubbleColor has
// been updated yet. The animation flag is ignored.
void BubbleCtrl_ChameleonBubbleColor::OnChangeColor(BubbleEntity* bubble, BubbleColor::Color color, bool) {
    PaintColorSprite(*bubble, color);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
