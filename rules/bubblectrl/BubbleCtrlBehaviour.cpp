/*
 * Gives the behaviours of single bubble kinds their subscription lifecycle and a few shared
 * actions. OnEnable finds the controller on the same object and calls the derived Subscribe once;
 * OnDestroy calls Unsubscribe if the controller still exists. The helpers act on the bubble passed
 * in, or look up the level, resources or game mode at the moment of the call.
 */
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "board/GamePlayResource.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BaseGameTarget.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrlBehaviour::OnEnable() {
    if (_enabledOnce) return;
    // Set before the lookup, so a missing controller is logged once and not searched for on later
    // enables.
    _enabledOnce = true;
    m_bubbleCtrl = GetComponent<BubbleController>();
    if (!m_bubbleCtrl) {
        engine::Log::Error("bubble behaviour without a controller");
        return;
    }
    Subscribe(*m_bubbleCtrl);
}

void BubbleCtrlBehaviour::OnDestroy() {
    if (BubbleController* controller = m_bubbleCtrl.get()) Unsubscribe(*controller);
}

bool BubbleCtrlBehaviour::TakeHitPoint(BubbleEntity& bubble) {
    // With 2 points left the first hit gives 1 and false, the second gives 0 and true. A count
    // already at 0 or below also gives true.
    --bubble.m_hitCount;
    return bubble.m_hitCount <= 0;
}

void BubbleCtrlBehaviour::QueueAsEffect(BubbleEntity& bubble) {
    bubble.m_isPendingDestroy = true;
    bubble.m_effectTriggerSourceType = BubbleEffectTriggerSourceType::HitByShootingBubble;
    if (GameLevel* level = CachedComponent<GameLevel>::Instance())
        level->m_gameContext().m_bubbleEffectQueue.push(&bubble);
}

void BubbleCtrlBehaviour::DestroyNextFrame(BubbleEntity& bubble) {
    // The mark goes on now rather than in the routine, so code running later in this frame already
    // sees the bubble as taken.
    bubble.m_isPendingDestroy = true;
    StartRoutine(DestroyNextFrameCoroutine(&bubble));
}

engine::Routine BubbleCtrlBehaviour::DestroyNextFrameCoroutine(BubbleHandle handle) {
    co_yield engine::Wait::NextFrame;
    // A fall or an effect may have taken it in the meantime, and its record may be another bubble by now.
    BubbleEntity* bubble = handle.get();
    if (bubble && !bubble->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*bubble);
}

void BubbleCtrlBehaviour::PaintColorSprite(BubbleEntity& bubble, BubbleColor::Color color) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    engine::SpriteRenderer* renderer = graphic ? graphic->m_spriteRenderer_1.get() : nullptr;
    if (!renderer) return;
    const GamePlayResource* resource = CachedComponent<GamePlayResource>::Instance();
    const engine::Sprite* sprite = resource ? resource->GetColorSprite(color) : nullptr;
    // The renderer shares the resource's sprite rather than holding a bare pointer to it.
    std::shared_ptr<engine::Sprite> shared;
    // GetColorSprite returns a bare pointer, so the list is searched for the shared pointer that
    // owns the same sprite. With no match `shared` stays empty, and the renderer is given no
    // sprite but is still enabled.
    if (sprite)
        for (const auto& candidate : resource->m_colorSpriteList)
            if (candidate.get() == sprite) shared = candidate;
    renderer->SetSprite(std::move(shared));
    renderer->SetEnabled(true);
}

void BubbleCtrlBehaviour::CountForTheGoal() {
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    // Without a game mode or a goal nothing is counted.
    if (BaseGameTarget* goal = mode ? mode->m_gameTarget() : nullptr) goal->OnCollectTarget();
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
