/*
 * Plays a colour remover's effect as a routine started by the level's colour remove event. The
 * routine bursts the remover, spawns the darts, waits, fires them, then returns its lists and
 * destroys the remover. Hits come back separately through OnDarkReach, which removes the target
 * through EffectRemoval and despawns the dart, so a dart's life is not tied to the routine's end.
 */
#include "rules/anim/DartAnimation.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "core/PoolExtensions.h"
#include "presentation/DartEntity.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/anim/EffectRemoval.h"

namespace KelvoGame::Bubble::Play::Anim {

void DartAnimation::OnEnable() {
    if (_subscribed) return;
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_bubbleAnimationManager = CachedComponent<BubbleAnimationManager>::Instance();
    if (!m_gameLevel) return;
    _subscribed = true;
    // Placed after the _subscribed test, so enabling the object again does not ask for the pool a
    // second time.
    if (m_darkTemplate) PoolExtensions::CreatePool(m_darkTemplate.get(), kDartPreload, kDartPreload);
    m_gameLevel->m_gameContext().m_onColorRemoveEvent.Subscribe(this, &DartAnimation::DoDarkAnimation);
}

void DartAnimation::OnDestroy() {
    if (_subscribed && m_gameLevel)
        m_gameLevel->m_gameContext().m_onColorRemoveEvent.Unsubscribe(this, &DartAnimation::DoDarkAnimation);
}

void DartAnimation::DoDarkAnimation(BubbleEntity* dartBubble, List<BubbleEntity*>* targetList) {
    // The remover's raw pointer becomes a BubbleHandle here, which lets the routine look it up
    // again after its wait. The list passes as it is, and the caller must not touch it afterwards.
    StartRoutine(DoDartAnimationCoroutine(dartBubble, targetList));
}

engine::Routine DartAnimation::DoDartAnimationCoroutine(BubbleHandle dart, List<BubbleEntity*>* targetList) {
    BubbleEntity* dartBubble = dart.get();
    // Set before the wait, because the remover still exists, though hidden, while the darts take
    // aim.
    dartBubble->m_isPendingDestroy = true;
    if (dartBubble->m_isAttachedToGrid) {
        if (GridSpaceContainer* cell = dartBubble->m_gridSpaceUI()) cell->SetVisible(false, false);
    }
    const engine::Transform* root = BubbleEntityExtension::GetRootTransform(*dartBubble);
    if (root && m_bubbleAnimationManager)
        m_bubbleAnimationManager->ShowMatchAnimationAtPoint(root->position(), dartBubble);
    // Each dart holds its target for this one spawn of the target's graphic: a graphic given back and
    // spawned again for another bubble meanwhile is not its target any more.
    const engine::Vector3 from = root ? root->position() : engine::Vector3::zero();
    List<DartEntity*>* darts = ListPool<DartEntity*>::Get();
    if (targetList) {
        // The targets are read only here, before the wait; afterwards the routine works with the
        // darts alone. A dart that could not be spawned is left out, so Fire never meets a null.
        for (const BubbleEntity* target : *targetList)
            if (DartEntity* thrown = SpawnDart(from, target->m_bubbleGraphic.get())) darts->push_back(thrown);
    }
    co_yield engine::Wait::Seconds(kAimTime);
    for (DartEntity* thrown : *darts)
        thrown->Fire();
    // Only the list goes back to its pool; the darts are despawned one by one in OnDarkReach.
    ListPool<DartEntity*>::Release(darts);
    if (targetList) ListPool<BubbleEntity*>::Release(targetList);
    // The pointer taken before the wait may be out of date, so the handle is asked again; a
    // remover already gone is not destroyed twice.
    dartBubble = dart.get();
    if (dartBubble && !dartBubble->m_isDestroyed) BubbleEntityExtension::DestroyBubble(*dartBubble);
}

DartEntity* DartAnimation::SpawnDart(engine::Vector3 from, const BubbleGraphic* target) {
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    DartEntity* dart = m_darkTemplate ? PoolExtensions::SpawnEntity(m_darkTemplate.get()) : nullptr;
    if (!dart) return nullptr;
    dart->transform()->SetParent(env ? env->bubblesObjectTr() : nullptr, true);
    // Placed before AimToTarget, since the aim depends on where the dart stands.
    dart->transform()->SetPosition(from);
    dart->Init();
    dart->m_onTargetReachEvent.Subscribe(this, &DartAnimation::OnDarkReach);
    dart->SetTarget(target);
    dart->AimToTarget();
    return dart;
}

void DartAnimation::OnDarkReach(DartEntity* dartEntity) {
    // A null reference and an object of another kind both leave the cast as null, and the dart is
    // then merely despawned.
    const auto* graphic = dynamic_cast<const BubbleGraphic*>(dartEntity->m_targeObjectRef().refObject());
    BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
    if (bubble && bubble->m_isAlive())
        EffectRemoval::Remove(m_bubbleAnimationManager.get(), *bubble, BubbleType::ColorRemoverBubble, 0.0f);
    // Comes last, as the target is read from the dart above.
    PoolExtensions::Despawn(dartEntity);
}

}  // namespace KelvoGame::Bubble::Play::Anim
