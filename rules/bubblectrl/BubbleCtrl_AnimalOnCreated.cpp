/*
 * Starts and stops a spin component on the main picture of colour remover bubbles, driven by the
 * controller's idle play and stop events. Both handlers go through one lookup that filters on the
 * bubble type and allows for a missing graphic, so they share a single "nothing to do" answer. The
 * spinner is made on the first play and found again on later ones; a stop never creates one.
 */
#include "rules/bubblectrl/BubbleCtrl_AnimalOnCreated.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/gameui/SpinAnim.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {
namespace {

// The object of a colour remover's main picture, which is what spins; none for any other bubble.
engine::GameObject* Spinning(const BubbleEntity& bubble) {
    // A null at any step, from the graphic to its renderer, ends as a null result, which both
    // callers test.
    if (bubble.m_bubbleType() != BubbleType::ColorRemoverBubble) return nullptr;
    const BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    const engine::SpriteRenderer* picture = graphic ? graphic->m_spriteRenderer_1.get() : nullptr;
    return picture ? picture->gameObject() : nullptr;
}

}  // namespace

void BubbleCtrl_AnimalOnCreated::Subscribe(BubbleController& controller) {
    controller.m_ctlPlayIdleAnimationEvent.Subscribe(this, &BubbleCtrl_AnimalOnCreated::OnIdleAnimPlay);
    controller.m_ctlStopIdleAnimationEvent.Subscribe(this, &BubbleCtrl_AnimalOnCreated::OnIdleAnimStopPlay);
}

void BubbleCtrl_AnimalOnCreated::Unsubscribe(BubbleController& controller) {
    controller.m_ctlPlayIdleAnimationEvent.Unsubscribe(this, &BubbleCtrl_AnimalOnCreated::OnIdleAnimPlay);
    controller.m_ctlStopIdleAnimationEvent.Unsubscribe(this, &BubbleCtrl_AnimalOnCreated::OnIdleAnimStopPlay);
}

void BubbleCtrl_AnimalOnCreated::OnIdleAnimPlay(BubbleEntity* bubble) {
    engine::GameObject* picture = Spinning(*bubble);
    if (!picture) return;
    // A new spinner starts spinning of itself when it is first enabled.
    if (auto* spin = picture->GetComponent<GameUI::SpinAnim>()) {
        // An existing spinner is restarted instead of being joined by a second one, however often
        // the play event comes.
        spin->play();
    } else {
        picture->AddComponent<GameUI::SpinAnim>();
    }
}

void BubbleCtrl_AnimalOnCreated::OnIdleAnimStopPlay(BubbleEntity* bubble) {
    engine::GameObject* picture = Spinning(*bubble);
    if (auto* spin = picture ? picture->GetComponent<GameUI::SpinAnim>() : nullptr) spin->stop();
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
