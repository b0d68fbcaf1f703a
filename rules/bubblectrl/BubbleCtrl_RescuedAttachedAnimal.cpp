/*
 * Takes the animal off a bubble that another event removes and lets a pooled animal entity carry
 * on from the same spot. The entity starts at the bubble's root and then, by
 * m_dropAnimalOnRescured, either drops to the bucket or flies to its target. OnAnimalRescued runs
 * through the controller's event and leaves the event's bool untouched, so it has no say in the
 * removal itself.
 */
#include "rules/bubblectrl/BubbleCtrl_RescuedAttachedAnimal.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "goals/AttachedAnimalEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

namespace {

constexpr float kFlyLocalZ = -51.0f;  // in front of the board and its effects

}  // namespace

void BubbleCtrl_RescuedAttachedAnimal::Subscribe(BubbleController& controller) {
    controller.m_onRemovedByOtherEvent.Subscribe(this, &BubbleCtrl_RescuedAttachedAnimal::OnAnimalRescued);
}

void BubbleCtrl_RescuedAttachedAnimal::Unsubscribe(BubbleController& controller) {
    controller.m_onRemovedByOtherEvent.Unsubscribe(this, &BubbleCtrl_RescuedAttachedAnimal::OnAnimalRescued);
}

void BubbleCtrl_RescuedAttachedAnimal::OnAnimalRescued(BubbleEntity* bubble, BubbleType::Type, float, bool&) {
    if (!bubble->HasAttr(BubbleAttrFlagType::AttachedAnimal) || !m_bubbleCtrl) return;
    engine::Transform* bubbleRoot = BubbleEntityExtension::GetRootTransform(*bubble);
    m_bubbleCtrl->RemoveAttachedAnimal(*bubble);
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    // Without a root there is no place to start from, so nothing is spawned and the animal is
    // counted at once below. This also means bubbleRoot is set wherever animal is.
    AttachedAnimalEntity* animal =
        factory && bubbleRoot ? PoolExtensions::SpawnEntity(factory->m_attachedAnimalEntityTemplate.get())
                              : nullptr;
    if (!animal) {
        // Nothing to send on its way; the animal still counts, or the level could never be won.
        engine::Log::Error("attached animal without an entity to carry it");
        CountForTheGoal();
        return;
    }
    if (const GameLevel* level = CachedComponent<GameLevel>::Instance()) {
        // Only x and y follow the level's scale: 0.8 gives (0.8, 0.8, 1).
        const float scale = level->m_curBubbleScale();
        if (engine::Transform* root = animal->m_rootTr.get()) root->SetLocalScale({scale, scale, 1.0f});
    }
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    engine::Transform* animalTr = animal->transform();
    const engine::Vector3 from = bubbleRoot->position();
    if (m_dropAnimalOnRescured) {
        // The parent goes first, so the position set next is the one that stays.
        animalTr->SetParent(env ? env->m_hangRootTr() : nullptr, false);
        animalTr->SetPosition(from);
        animal->DropToBucket();
        return;
    }
    animalTr->SetParent(env ? env->m_objectRootTr() : nullptr, false);
    animalTr->SetPosition(from);
    // Only the depth changes; x and y stay at the bubble's place. It is set before the flight
    // starts, so the animal is in front from its first frame.
    engine::Vector3 local = animalTr->localPosition();
    local.z = kFlyLocalZ;
    animalTr->SetLocalPosition(local);
    animal->GotoTargetAndCollect();
    if (m_dropSpineAnimalRescured) GameEvent::SpawnRescueEntity(from, false);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
