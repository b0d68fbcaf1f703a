#pragma once
#include "core/RangeTriggerManager.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {
class MapScroller;
}

namespace KelvoGame::Bubble::LevelSelect {

// The world map's range triggers: the region shown is the part of the map on screen, in map
// coordinates with the map's bottom-left corner as the origin.
class MapTriggerManager : public RangeTrigger::RangeTriggerManager {
public:
    engine::Ref<MapScroller> m_mapScroller;

    engine::Bounds GetVisibleRange() override;
};

}  // namespace KelvoGame::Bubble::LevelSelect
