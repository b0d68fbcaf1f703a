/*
 * Runs the strike of a light bubble in two routines. The event handler copies the struck list into
 * pooled handles; after one frame LightCoroutine starts ShowLightAnimation for the light itself
 * and, without waiting for it, works through the struck bubbles. Ordinary ones go to
 * EffectRemoval::Remove, windmills take their own path, and the pooled list is released before the
 * hang search is blocked.
 */
#include "rules/anim/LightAnimaton.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "presentation/LightningVisualEffect.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/anim/EffectRemoval.h"

namespace KelvoGame::Bubble::Play::Anim {

void LightAnimaton::OnEnable() {
    // A second enable must not subscribe again. The flag is set only once a level is found, so an
    // enable that found none can be repeated.
    if (_subscribed) return;
    m_gameLeve = CachedComponent<GameLevel>::Instance();
    m_bubbleAnimationManager = CachedComponent<BubbleAnimationManager>::Instance();
    if (!m_gameLeve) return;
    _subscribed = true;
    m_gameLeve->m_gameContext().m_onLightBubblesEvent.Subscribe(this, &LightAnimaton::OnLightBubbles);
}

void LightAnimaton::OnDestroy() {
    if (_subscribed && m_gameLeve)
        m_gameLeve->m_gameContext().m_onLightBubblesEvent.Unsubscribe(this, &LightAnimaton::OnLightBubbles);
}

void LightAnimaton::OnLightBubbles(BubbleEntity* lightBubble, const List<BubbleEntity*>& effectedBubbleList) {
    StartRoutine(LightCoroutine(lightBubble, EffectRemoval::CopyPending(effectedBubbleList)));
}

engine::Routine LightAnimaton::LightCoroutine(BubbleHandle lightBubble, List<BubbleHandle>* struck) {
    co_yield engine::Wait::NextFrame;
    StartRoutine(ShowLightAnimation(lightBubble, 0.0f));
    for (const BubbleHandle& handle : *struck) {
        // A bubble may have gone during the frame of waiting, and its handle is then empty.
        BubbleEntity* bubble = handle.get();
        if (!bubble) continue;
        if (bubble->m_bubbleType() != BubbleType::WindMillBubble) {
            ShowDestroyAnimation(*bubble, kPopDelay);
            continue;
        }
        // A windmill member that answers the strike itself needs nothing more. Otherwise the test
        // below lets a ring fall once: members already off the grid or already processed for
        // hanging are passed over.
        if (BubbleEntityExtension::TriggerRemovedByOther(*bubble, BubbleType::LightBubble)) continue;
        // The first struck member still on the board brings its whole ring down, head or not: a member
        // left waiting for a head that was not struck would stay on the board chosen for removal, and
        // the board would never settle.
        if (bubble->m_isAttachedToGrid && !bubble->m_hangIsProcessed)
            BubbleEntityExtension::OnBubbleHang(*bubble);
    }
    ListPool<BubbleHandle>::Release(struck);
    // Counted from the frame in which the pops are ordered: 0.5 s of hold against 0.2 s of delay
    // leaves 0.3 s for the pops to show.
    if (m_gameLeve) m_gameLeve->m_gameContext().BlockHang(kHangHold);
}

engine::Routine LightAnimaton::ShowLightAnimation(BubbleHandle lightBubble, float delay) {
    co_yield engine::Wait::Seconds(delay);
    BubbleEntity* bubble = lightBubble.get();
    if (!bubble) co_return;
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    auto* bolt = factory ? factory->CreateEntity<LightningVisualEffect>(TemplateName::VisualEffect_Lightning)
                         : nullptr;
    // The bolt is decoration: without a factory or an effect the light bubble is still destroyed
    // below.
    if (bolt) {
        bolt->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, false);
        bolt->transform()->SetLocalPosition(engine::Vector3::zero());
        const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bubble);
        // The originator has to be set before TriggerEffect, and while the light bubble still
        // exists, hence before the destruction below.
        bolt->m_originatorObject = root ? root->gameObject() : nullptr;
        bolt->TriggerEffect();
    }
    // Something else may have destroyed the light during the wait, so it is not destroyed a second
    // time.
    if (!bubble->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*bubble);
}

void LightAnimaton::ShowDestroyAnimation(BubbleEntity& bubble, float delay) {
    EffectRemoval::Remove(m_bubbleAnimationManager.get(), bubble, BubbleType::LightBubble, delay);
}

}  // namespace KelvoGame::Bubble::Play::Anim
