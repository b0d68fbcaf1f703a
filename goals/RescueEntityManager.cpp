/*
 * Turns the spawn and despawn events into calls on the base class's drop area. The listeners are
 * added on first enable and removed on destroy. MeasureRegion tells the base class where the area
 * is, and OnPlaceEntity sets the depth of a resting point.
 */
#include "goals/RescueEntityManager.h"

#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider2D.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play {

void RescueEntityManager::OnFirstEnable() {
    DropAreaManager::OnFirstEnable();
    m_bubbleShooterManager = CachedComponent<BubbleShooterManager>::Instance();
    GameEvent::m_spawnRescueEntityEvent.Subscribe(this, &RescueEntityManager::OnSpawnRescueEntity);
    GameEvent::m_despawnRescueEntityEvent.Subscribe(this, &RescueEntityManager::OnDespawnGadget);
}

void RescueEntityManager::OnDestroy() {
    DropAreaManager::OnDestroy();
    GameEvent::m_spawnRescueEntityEvent.Unsubscribe(this, &RescueEntityManager::OnSpawnRescueEntity);
    GameEvent::m_despawnRescueEntityEvent.Unsubscribe(this, &RescueEntityManager::OnDespawnGadget);
}

void RescueEntityManager::OnSpawnRescueEntity(engine::Vector3 fromPos, bool fromRandomPos) {
    SpawnRandomFrom({fromPos.x, fromPos.y}, fromRandomPos);
}

// The box of the shooter's collider, given by its lowest corner and size; no region while the
// shooter or the collider is missing.
std::optional<engine::Rect> RescueEntityManager::MeasureRegion() {
    const BubbleShooterManager* shooter = m_bubbleShooterManager.get();
    const engine::BoxCollider2D* area = shooter ? shooter->m_boundsDropAnimalCollider() : nullptr;
    if (!area) return std::nullopt;
    const engine::Bounds bounds = area->bounds();
    return engine::Rect{bounds.min().x, bounds.min().y, bounds.size().x, bounds.size().y};
}

// Changes the point in place. With baseZOrder at -5, height -3 gives depth -8 and height -1 gives
// -6.
void RescueEntityManager::OnPlaceEntity(GadgetEntity&, engine::Vector3& restingPoint) {
    restingPoint = ReorderZAxisByPos(restingPoint);
}

}  // namespace KelvoGame::Bubble::Play
