/*
 * Chooses a bubble's sprite by its hit count on every paint event, keeping nothing between paints,
 * so a changed count shows only after a repaint.
 */
#include "rules/bubblectrl/BubbleCtrl_StateListPaint.h"

#include <algorithm>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_StateListPaint::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_StateListPaint::OnPaintBubble);
}

void BubbleCtrl_StateListPaint::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_StateListPaint::OnPaintBubble);
}

void BubbleCtrl_StateListPaint::OnPaintBubble(BubbleEntity* bubble) {
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    engine::SpriteRenderer* renderer = graphic ? graphic->m_spriteRenderer_1.get() : nullptr;
    if (!renderer) return;
    renderer->SetEnabled(true);
    // An empty list would give std::clamp an upper bound below its lower one, which is undefined.
    if (m_states.empty()) return;
    const int count = static_cast<int>(m_states.size());
    // With three sprites, counts 0 and 1 give index 0, 2 gives 1 and 5 gives 2.
    renderer->SetSprite(m_states[static_cast<std::size_t>(std::clamp(bubble->m_hitCount, 1, count) - 1)]);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
