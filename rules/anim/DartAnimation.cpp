#include "rules/anim/DartAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/anim/EffectRemoval.h"

namespace KelvoGame::Bubble::Play::Anim {

void DartAnimation::OnEnable() {
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_bubbleAnimationManager = CachedComponent<BubbleAnimationManager>::Instance();
    if (!m_gameLevel) return;
    _subscribed = true;
    m_gameLevel->m_gameContext().m_onColorRemoveEvent.Subscribe(this, &DartAnimation::DoDarkAnimation);
}

void DartAnimation::OnDestroy() {
    if (_subscribed && m_gameLevel)
        m_gameLevel->m_gameContext().m_onColorRemoveEvent.Unsubscribe(this, &DartAnimation::DoDarkAnimation);
}

void DartAnimation::DoDarkAnimation(BubbleEntity* dartBubble, List<BubbleEntity*>* targetList) {
    StartRoutine(DoDartAnimationCoroutine(dartBubble, targetList));
}

engine::Routine DartAnimation::DoDartAnimationCoroutine(BubbleHandle dart, List<BubbleEntity*>* targetList) {
    BubbleEntity* dartBubble = dart.get();
    dartBubble->m_isPendingDestroy = true;
    if (dartBubble->m_isAttachedToGrid) {
        if (GridSpaceContainer* cell = dartBubble->m_gridSpaceUI()) cell->SetVisible(false, false);
    }
    if (const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*dartBubble);
        root && m_bubbleAnimationManager)
        m_bubbleAnimationManager->ShowMatchAnimationAtPoint(root->position(), dartBubble);
    // Each dart holds its target for this one spawn of the target's graphic: a graphic given back and
    // spawned again for another bubble meanwhile is not its target any more.
    List<RecyclableObjectRef>* darts = ListPool<RecyclableObjectRef>::Get();
    if (targetList) {
        for (const BubbleEntity* target : *targetList)
            if (const BubbleGraphic* graphic = target->m_bubbleGraphic.get())
                darts->push_back(graphic->GetRef());
    }
    co_yield engine::Wait::Seconds(kAimTime);
    for (const RecyclableObjectRef& target : *darts)
        OnDarkReach(target);
    ListPool<RecyclableObjectRef>::Release(darts);
    if (targetList) ListPool<BubbleEntity*>::Release(targetList);
    dartBubble = dart.get();
    if (dartBubble && !dartBubble->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*dartBubble);
}

void DartAnimation::OnDarkReach(const RecyclableObjectRef& target) {
    const auto* graphic = dynamic_cast<const BubbleGraphic*>(target.refObject());
    BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
    if (bubble && bubble->m_isAlive())
        EffectRemoval::Remove(m_bubbleAnimationManager.get(), *bubble, BubbleType::ColorRemoverBubble, 0.0f);
}

}  // namespace KelvoGame::Bubble::Play::Anim
