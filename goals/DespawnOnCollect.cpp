/*
 * Despawns the RecyclableObject found on its own object, and returns false when there is none or
 * it is not spawned.
 */
#include "goals/DespawnOnCollect.h"

#include "core/PoolExtensions.h"
#include "core/RecyclableObject.h"

namespace KelvoGame::Bubble::Play {

bool DespawnOnCollect::OnCollected() {
    auto* entity = GetComponent<RecyclableObject>();
    if (!entity || !entity->IsSpawned()) return false;
    PoolExtensions::Despawn(entity);
    return true;
}

}  // namespace KelvoGame::Bubble::Play
