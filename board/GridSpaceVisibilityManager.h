#pragma once
#include <limits>

#include "board/HexPoint.h"
#include "core/IntrusiveList.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

class GridSpaceContainer;

// Keeps the cell objects of the rows in view shown and hides the others. For now the list of shown cells
// and the single-cell show and hide that the bubble manager and the controllers use; the per-frame walk
// over the rows, which moves the ranges below, joins it with the board's scrolling.
class GridSpaceVisibilityManager : public engine::Behaviour {
public:
    // All three hold it together while no range is current.
    static constexpr int kNoRange = std::numeric_limits<int>::min();

    // Rows of the current ranges, both ends included: cells are spawned from the bottom to the top
    // row, and shown up to the top visible one.
    int m_topSpawnRowHeight = kNoRange;
    int m_topVisibleSpawnRowHeight = kNoRange;
    int m_bottomSpawnRowHeight = kNoRange;

    IntrusiveList<GridSpaceContainer>& m_visibleGridSpaceUIList() { return _visibleGridSpaceUIList; }

    // Shows a hidden cell that should be seen, or hides a shown one that should not; otherwise nothing.
    void UpdateGridSpaceUIVisibility(GridSpaceContainer& container, bool shouldVisible);
    // Whether a cell of that row is in view: not above the top visible row.
    bool IsPointVisible(HexPoint p) const;
    void AddToVisibleList(GridSpaceContainer& container);
    void RemoveFromVisibleList(GridSpaceContainer& container);

private:
    IntrusiveList<GridSpaceContainer> _visibleGridSpaceUIList;
};

}  // namespace KelvoGame::Bubble
