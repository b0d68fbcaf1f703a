/*
 * Supplies defaults for a collector without size or motion: catches do nothing, and Show and Hide
 * set the state at once, whatever the flag.
 */
#include "goals/BaseBubbleCollectorManager.h"

#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {

engine::Bounds BaseBubbleCollectorManager::GetBoundsInWorld(bool) const {
    return {transform()->position(), engine::Vector3::zero()};
}

engine::Bounds BaseBubbleCollectorManager::GetCachedBoundsInWorld() const {
    // Goes through the virtual call, so overriding GetBoundsInWorld alone changes this result too.
    return GetBoundsInWorld(true);
}

void BaseBubbleCollectorManager::OnCollect(BubbleCollector*, ICollectable&) {}

void BaseBubbleCollectorManager::Show(bool) {
    _state = PanelState::Openned;
}

void BaseBubbleCollectorManager::Hide(bool) {
    _state = PanelState::Closed;
}

}  // namespace KelvoGame::Bubble::Play
