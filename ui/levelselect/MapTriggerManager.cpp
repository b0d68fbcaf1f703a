#include "ui/levelselect/MapTriggerManager.h"

#include "ui/map/MapContent.h"
#include "ui/map/MapScroller.h"

namespace KelvoGame::Bubble::LevelSelect {

engine::Bounds MapTriggerManager::GetVisibleRange() {
    // Without its map nothing is on screen; the box at the origin then matches only the corner tiles.
    if (!m_mapScroller || !m_mapScroller->m_mapContent) return engine::Bounds();
    return m_mapScroller->m_mapContent->m_visibleBounds;
}

}  // namespace KelvoGame::Bubble::LevelSelect
