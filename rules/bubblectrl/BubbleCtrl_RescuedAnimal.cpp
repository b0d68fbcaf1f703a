/*
 * Takes over the removal of an animal's bubble and sends its skeleton actor to the goal counter.
 * The actor is first cut loose from the graphic and moved to another parent, then the bubble is
 * destroyed, and a tween carries the actor to its target. On arrival the animal is counted and the
 * actor goes back to its pool. With no actor, the bubble is destroyed and the count is made at
 * once.
 */
#include "rules/bubblectrl/BubbleCtrl_RescuedAnimal.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "core/PoolExtensions.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_RescuedAnimal::Subscribe(BubbleController& controller) {
    controller.m_onRemovedByOtherEvent.Subscribe(this, &BubbleCtrl_RescuedAnimal::OnAnimalRescued);
}

void BubbleCtrl_RescuedAnimal::Unsubscribe(BubbleController& controller) {
    controller.m_onRemovedByOtherEvent.Unsubscribe(this, &BubbleCtrl_RescuedAnimal::OnAnimalRescued);
}

void BubbleCtrl_RescuedAnimal::OnAnimalRescued(BubbleEntity* bubble, BubbleType::Type, float, bool& removed) {
    // Tells whoever raised the event that the bubble is dealt with here.
    removed = true;
    bubble->m_isPendingDestroy = true;
    if (bubble->m_isAttachedToGrid) BubbleEntityExtension::DetachFromBoard(*bubble);
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    SpineEntity* actor = graphic ? graphic->m_spineEntity.get() : nullptr;
    if (graphic) graphic->m_spineEntity = nullptr;  // the graphic's end must not despawn the runner
    if (!actor) {
        // Nothing to run to the counter; the animal still counts, or the level could never be won.
        BubbleEntityExtension::DestroyBubble(*bubble);
        CountForTheGoal();
        return;
    }
    engine::Transform* actorTr = actor->transform();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // Has to come before DestroyBubble, so that the actor is no longer a child of the graphic when
    // the bubble goes. The world position is kept, so it does not jump.
    actorTr->SetParent(env ? env->m_objectRootTr() : nullptr, true);
    GameUtil::SetObjectLayer(actor->gameObject(), engine::LayerMask::NameToLayer("UI"), true);
    BubbleEntityExtension::DestroyBubble(*bubble);
    engine::Vector3 local = actorTr->localPosition();
    local.z = -1.0f;
    actorTr->SetLocalPosition(local);
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    // Without the UI the target is the actor's own place: there is no distance to run, but the
    // completion step is still set up.
    const engine::Vector3 target = ui ? ui->m_targetPosition() : actorTr->position();
    engine::Ref<SpineEntity> runner = actor;
    // Speed based, so the third argument is a speed and not a duration: at 10, a run of 5 units
    // takes half a second. The callback tests its reference, as the actor may be gone by then.
    engine::DOMove(actorTr, target, m_moveSpeed).SetSpeedBased().OnComplete([runner] {
        if (SpineEntity* arrived = runner.get()) OnAnimalMoveComplete(arrived);
    });
}

void BubbleCtrl_RescuedAnimal::OnAnimalMoveComplete(SpineEntity* actor) {
    CountForTheGoal();
    // Undoes the move to the UI layer before the actor returns to the pool, or its next user would
    // get it on that layer.
    GameUtil::SetObjectLayer(actor->gameObject(), engine::LayerMask::NameToLayer("Default"), true);
    PoolExtensions::Despawn(actor);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
