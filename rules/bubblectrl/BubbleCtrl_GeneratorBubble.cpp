/*
 * Shows a generator's current state as a sprite and moves it on to the next state when the
 * controller asks. The state lives in the bubble, not in this object; a step changes it and then
 * asks for a repaint, and painting only reads it.
 */
#include "rules/bubblectrl/BubbleCtrl_GeneratorBubble.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_GeneratorBubble::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_GeneratorBubble::OnPaintBubble);
    controller.m_ctlGeneratorGoToNextEvent.Subscribe(
        this, &BubbleCtrl_GeneratorBubble::OnCtrlGeneratorGoToNextState);
}

void BubbleCtrl_GeneratorBubble::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_GeneratorBubble::OnPaintBubble);
    controller.m_ctlGeneratorGoToNextEvent.Unsubscribe(
        this, &BubbleCtrl_GeneratorBubble::OnCtrlGeneratorGoToNextState);
}

void BubbleCtrl_GeneratorBubble::OnPaintBubble(BubbleEntity* bubble) {
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    engine::SpriteRenderer* renderer = graphic ? graphic->m_spriteRenderer_1.get() : nullptr;
    // A bubble without a graphic or renderer is left unpainted, but its state can still be
    // stepped.
    if (!renderer) return;
    using State = BubbleEntity::GeneratorState;
    const State state = bubble->m_generatorState;
    renderer->SetEnabled(true);
    // Any value other than State1 and State2 gets the third sprite, matching the step below, which
    // sends any such value back to State1.
    renderer->SetSprite(state == State::State1   ? m_spriteState1
                        : state == State::State2 ? m_spriteState2
                                                 : m_spriteState3);
}

void BubbleCtrl_GeneratorBubble::OnCtrlGeneratorGoToNextState(BubbleEntity* bubble) {
    using State = BubbleEntity::GeneratorState;
    const State state = bubble->m_generatorState;
    bubble->m_generatorState = state == State::State1   ? State::State2
                               : state == State::State2 ? State::State3
                                                        : State::State1;
    // Comes after the new state is stored, because OnPaintBubble picks its sprite from that field.
    BubbleEntityExtension::PaintBubble(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
