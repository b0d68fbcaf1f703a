#include "board/GridSpaceVisibilityManager.h"

#include "board/GridSpaceContainer.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void GridSpaceVisibilityManager::UpdateGridSpaceUIVisibility(GridSpaceContainer& container,
                                                             bool shouldVisible) {
    if (shouldVisible && !container.m_isVisible()) {
        container.SetVisible(true, false);
        AddToVisibleList(container);
    } else if (!shouldVisible && container.m_isVisible()) {
        container.SetVisible(false, false);
        RemoveFromVisibleList(container);
    }
}

bool GridSpaceVisibilityManager::IsPointVisible(HexPoint p) const {
    return p.y <= m_topVisibleSpawnRowHeight;
}

void GridSpaceVisibilityManager::AddToVisibleList(GridSpaceContainer& container) {
    if (container.m_visibleListNode.Owner()) {
        engine::Log::Error("AddToRenderList bug");
        return;
    }
    _visibleGridSpaceUIList.AddLast(container.m_visibleListNode);
}

void GridSpaceVisibilityManager::RemoveFromVisibleList(GridSpaceContainer& container) {
    if (container.m_visibleListNode.Owner() != &_visibleGridSpaceUIList) {
        engine::Log::Error("RemoveFromRenderList bug");
        return;
    }
    _visibleGridSpaceUIList.Remove(container.m_visibleListNode);
}

}  // namespace KelvoGame::Bubble
