/*
 * Plays a bomb's blast over handles, after the event that reported it has returned. The event
 * handler has EffectRemoval::CopyPending turn the list into pooled handles and starts a routine
 * that owns this copy until it goes back to ListPool. One frame on, the routine destroys the bomb,
 * hands the reached bubbles to EffectRemoval::Remove and then blocks the hang search.
 */
#include "rules/anim/ExplosionAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/anim/EffectRemoval.h"

namespace KelvoGame::Bubble::Play::Anim {

void ExplosionAnimation::OnEnable() {
    // Keeps a repeated enable from subscribing twice. With no level found the flag stays false, so
    // a later enable tries again.
    if (_subscribed) return;
    m_gameLeve = CachedComponent<GameLevel>::Instance();
    m_bubbleAnimationManager = CachedComponent<BubbleAnimationManager>::Instance();
    if (!m_gameLeve) return;
    _subscribed = true;
    m_gameLeve->m_gameContext().m_onExplosionBubblesEvent.Subscribe(
        this, &ExplosionAnimation::OnExplosionBubblesEvent);
}

void ExplosionAnimation::OnDestroy() {
    if (_subscribed && m_gameLeve)
        m_gameLeve->m_gameContext().m_onExplosionBubblesEvent.Unsubscribe(
            this, &ExplosionAnimation::OnExplosionBubblesEvent);
}

void ExplosionAnimation::OnExplosionBubblesEvent(BubbleEntity* bombBubble,
                                                 const List<BubbleEntity*>& bubblesList) {
    StartRoutine(ExplosionCoroutine(bombBubble, EffectRemoval::CopyPending(bubblesList)));
}

engine::Routine ExplosionAnimation::ExplosionCoroutine(BubbleHandle bomb, List<BubbleHandle>* blasted) {
    // Read before the wait: the bomb's handle may be empty a frame later, and the removals below
    // still have to name what caused them.
    const BubbleType::Type bombType = bomb ? bomb.get()->m_bubbleType() : BubbleType::None;
    co_yield engine::Wait::NextFrame;
    if (BubbleEntity* bombBubble = bomb.get(); bombBubble && !bombBubble->m_isDestroyed) {
        if (const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bombBubble);
            root && m_bubbleAnimationManager)
            m_bubbleAnimationManager->ShowExplosionAnimationAtPoint(root->position());
        BubbleEntityExtension::DestroyBubble(*bombBubble);
    }
    for (const BubbleHandle& blastedBubble : *blasted)
        if (BubbleEntity* bubble = blastedBubble.get())
            EffectRemoval::Remove(m_bubbleAnimationManager.get(), *bubble, bombType, kPopDelay);
    ListPool<BubbleHandle>::Release(blasted);
    // The 0.5 s hold outlasts the 0.1 s pop delay by 0.4 s.
    if (m_gameLeve) m_gameLeve->m_gameContext().BlockHang(kHangHold);
}

}  // namespace KelvoGame::Bubble::Play::Anim
