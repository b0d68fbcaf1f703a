/*
 * Carries out a lava burn entirely inside the event call, without a routine. The handler walks a
 * pooled copy of the burnt list, removes each bubble and puts a splash where it stood, then
 * destroys the lava bubble and releases the copy. Enabling prepares the splash pool and subscribes
 * once; destroying undoes the subscription if it was made.
 */
#include "rules/anim/LavaBubbleAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "core/PoolExtensions.h"
#include "presentation/LavaEffectEntity.h"

namespace KelvoGame::Bubble::Play::Anim {

void LavaBubbleAnimation::OnEnable() {
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    if (!m_gameLevel) return;
    _subscribed = true;
    if (m_lavaEffectTemplate) PoolExtensions::CreatePool(m_lavaEffectTemplate.get(), kSplashPreload, 0);
    m_gameLevel->m_gameContext().m_onTriggerLavaBubbleEvent.Subscribe(
        this, &LavaBubbleAnimation::OnTriggerLavaBubbleEvent);
}

void LavaBubbleAnimation::OnDestroy() {
    if (_subscribed && m_gameLevel)
        m_gameLevel->m_gameContext().m_onTriggerLavaBubbleEvent.Unsubscribe(
            this, &LavaBubbleAnimation::OnTriggerLavaBubbleEvent);
}

void LavaBubbleAnimation::OnTriggerLavaBubbleEvent(BubbleEntity* lavaBubble,
                                                   const List<BubbleEntity*>& effectedBubbleList) {
    // A copy: the list is the lava bubble's own and goes when the lava does.
    List<BubbleEntity*>* burnt = ListPool<BubbleEntity*>::Get();
    burnt->assign(effectedBubbleList.begin(), effectedBubbleList.end());
    const BubbleType::Type lavaType = lavaBubble->m_bubbleType();
    for (BubbleEntity* bubble : *burnt) {
        // The position is taken before the removal, which may move or clear the bubble. Afterwards
        // `root` is only tested for null, not read: a bubble without a root transform is removed
        // but gets no splash.
        const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bubble);
        const engine::Vector3 position = root ? root->position() : engine::Vector3::zero();
        // The bubble's own reaction to the lava comes first. When it returns true, DestroyBubble
        // is skipped, so the removal is not done twice here.
        if (!BubbleEntityExtension::TriggerRemovedByOther(*bubble, lavaType))
            BubbleEntityExtension::DestroyBubble(*bubble);
        if (root) Splash(position);
    }
    BubbleEntityExtension::DestroyBubble(*lavaBubble);
    ListPool<BubbleEntity*>::Release(burnt);
}

void LavaBubbleAnimation::Splash(engine::Vector3 position) const {
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // The splash is optional: the burnt bubble has been dealt with by now, so leaving early costs
    // only the effect.
    if (!m_lavaEffectTemplate || !env) return;
    LavaEffectEntity* splash = PoolExtensions::SpawnEntity(m_lavaEffectTemplate.get());
    if (!splash) return;
    splash->transform()->SetParent(env->m_translateObjectTr(), true);
    // Set after the parent, so that the splash ends at this world point whatever the parent's
    // transform is.
    splash->transform()->SetPosition(position);
    splash->Init();
    splash->PlayAnim();
}

}  // namespace KelvoGame::Bubble::Play::Anim
