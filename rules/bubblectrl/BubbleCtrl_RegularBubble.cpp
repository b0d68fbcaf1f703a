/*
 * Paints a regular bubble in its stored colour, or hides its sprite while it has the Tint
 * attribute. A colour change does not paint directly but asks for a full repaint, so the choice
 * between the two is made in one place.
 */
#include "rules/bubblectrl/BubbleCtrl_RegularBubble.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_RegularBubble::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_RegularBubble::OnPaintBubble);
    controller.m_onBubbleColorChangedEvent.Subscribe(this, &BubbleCtrl_RegularBubble::OnChangeColor);
}

void BubbleCtrl_RegularBubble::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_RegularBubble::OnPaintBubble);
    controller.m_onBubbleColorChangedEvent.Unsubscribe(this, &BubbleCtrl_RegularBubble::OnChangeColor);
}

void BubbleCtrl_RegularBubble::OnPaintBubble(BubbleEntity* bubble) {
    if (!bubble->HasAttr(BubbleAttrFlagType::Tint)) {
        PaintColorSprite(*bubble, bubble->m_bubbleColor);
        return;
    }
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    if (engine::SpriteRenderer* renderer = graphic ? graphic->m_spriteRenderer_1.get() : nullptr) {
        // The sprite is cleared as well as the renderer disabled, so the old colour is not left
        // behind in it.
        renderer->SetSprite(nullptr);
        renderer->SetEnabled(false);
    }
}

void BubbleCtrl_RegularBubble::OnChangeColor(BubbleEntity* bubble, BubbleColor::Color, bool) {
    // The colour passed in is not used: the repaint reads m_bubbleColor, which must hold the new
    // colour by now.
    if (bubble->m_bubbleGraphic) BubbleEntityExtension::PaintBubble(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
