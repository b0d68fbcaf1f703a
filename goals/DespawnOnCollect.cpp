#include "goals/DespawnOnCollect.h"

#include "core/PoolExtensions.h"
#include "core/RecyclableObject.h"

namespace KelvoGame::Bubble::Play {

void DespawnOnCollect::OnCollected() {
    if (auto* entity = GetComponent<RecyclableObject>()) PoolExtensions::Despawn(entity);
}

}  // namespace KelvoGame::Bubble::Play
