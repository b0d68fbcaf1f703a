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

engine::Routine ExplosionAnimation::ExplosionCoroutine(BubbleEntity* bombBubble,
                                                       List<BubbleEntity*>* blasted) {
    co_yield engine::Wait::NextFrame;
    const BubbleType::Type bombType = bombBubble->m_bubbleType();
    if (!bombBubble->m_isDestroyed) {
        if (const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bombBubble);
            root && m_bubbleAnimationManager)
            m_bubbleAnimationManager->ShowExplosionAnimationAtPoint(root->position());
        BubbleEntityExtension::DestroyBubble(*bombBubble);
    }
    for (BubbleEntity* bubble : *blasted)
        EffectRemoval::Remove(m_bubbleAnimationManager.get(), *bubble, bombType, kPopDelay);
    ListPool<BubbleEntity*>::Release(blasted);
    if (m_gameLeve) m_gameLeve->m_gameContext().BlockHang(kHangHold);
}

}  // namespace KelvoGame::Bubble::Play::Anim
