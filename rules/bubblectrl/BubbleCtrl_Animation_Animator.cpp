/*
 * Switches the graphic's animator on and off with the controller's idle events. Bubbles without a
 * graphic or an animator are passed over in both directions.
 */
#include "rules/bubblectrl/BubbleCtrl_Animation_Animator.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "engine/render/Animator.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_Animation_Animator::Subscribe(BubbleController& controller) {
    // Each pair of event and handler here has its match in Unsubscribe; one added on this side has
    // to be added there too, or it would stay subscribed.
    controller.m_ctlPlayIdleAnimationEvent.Subscribe(this, &BubbleCtrl_Animation_Animator::PlayIdelAnimation);
    controller.m_ctlStopIdleAnimationEvent.Subscribe(this, &BubbleCtrl_Animation_Animator::StopIdleAnimation);
}

void BubbleCtrl_Animation_Animator::Unsubscribe(BubbleController& controller) {
    controller.m_ctlPlayIdleAnimationEvent.Unsubscribe(this,
                                                       &BubbleCtrl_Animation_Animator::PlayIdelAnimation);
    controller.m_ctlStopIdleAnimationEvent.Unsubscribe(this,
                                                       &BubbleCtrl_Animation_Animator::StopIdleAnimation);
}

void BubbleCtrl_Animation_Animator::PlayIdelAnimation(BubbleEntity* bubble) {
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    engine::Animator* animator = graphic ? graphic->m_animator.get() : nullptr;
    if (!animator) return;
    // The speed is copied at each play, so a change to m_speed reaches the animator with the next
    // play event and not before.
    animator->speed = m_speed;
    animator->SetEnabled(true);
}

void BubbleCtrl_Animation_Animator::StopIdleAnimation(BubbleEntity* bubble) {
    const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    if (engine::Animator* animator = graphic ? graphic->m_animator.get() : nullptr)
        animator->SetEnabled(false);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
