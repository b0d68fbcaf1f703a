/*
 * Ties a behaviour to the BubbleController on its own object: the first enable finds it and
 * subscribes, destruction unsubscribes. The other methods are steps for a bubble that was hit:
 * take a hit point, then queue it as an effect or destroy it a frame later. Both endings mark the
 * bubble as pending first.
 */
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrlBehaviour::OnEnable() {
    // Enabling again after a disable must not subscribe twice. The flag is set before the lookup,
    // so a missing controller is logged once and not looked for again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    m_bubbleCtrl = GetComponent<BubbleController>();
    if (!m_bubbleCtrl) {
        engine::Log::Error("bubble behaviour without a controller on ", gameObject()->name());
        return;
    }
    Subscribe(*m_bubbleCtrl);
}

void BubbleCtrlBehaviour::OnDestroy() {
    if (BubbleController* controller = m_bubbleCtrl.get()) Unsubscribe(*controller);
}

bool BubbleCtrlBehaviour::TakeHitPoint(BubbleEntity& bubble) {
    --bubble.m_hitCount;
    // A count of 2 drops to 1 and gives false; a count of 1 drops to 0 and gives true.
    return bubble.m_hitCount <= 0;
}

void BubbleCtrlBehaviour::QueueAsEffect(BubbleEntity& bubble) {
    bubble.m_isPendingDestroy = true;
    bubble.m_effectTriggerSourceType = BubbleEffectTriggerSourceType::HitByShootingBubble;
    if (GameLevel* level = CachedComponent<GameLevel>::Instance())
        level->m_gameContext().m_bubbleEffectQueue.push(&bubble);
}

void BubbleCtrlBehaviour::DestroyNextFrame(BubbleEntity& bubble) {
    bubble.m_isPendingDestroy = true;
    StartRoutine(DestroyNextFrameCoroutine(&bubble));
}

engine::Routine BubbleCtrlBehaviour::DestroyNextFrameCoroutine(BubbleEntity* bubble) {
    co_yield engine::Wait::NextFrame;
    // A fall or an effect may have taken it in the meantime.
    if (!bubble->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
