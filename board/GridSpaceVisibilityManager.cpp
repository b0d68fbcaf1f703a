/*
 * Turns the visible rectangle into a range of hex rows and switches the cells of the rows that
 * entered or left it. UpdateVisibility measures the band, clips it to the board and stops early if
 * the range is unchanged; otherwise UpdateRows picks the rows to walk and WalkRows switches their
 * cells through UpdateGridSpaceUIVisibility, which keeps the list of shown cells in step. The
 * three range fields are the memory between calls, and the start of a game resets them.
 */
#include "board/GridSpaceVisibilityManager.h"

#include <algorithm>

#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void GridSpaceVisibilityManager::Start() {
    if (!m_gameLevel) m_gameLevel = engine::Object::FindObjectOfType<GameLevel>();
    CurrentEventManager::GetInstance().SubscribePost(this, &GridSpaceVisibilityManager::OnGameStart);
}

void GridSpaceVisibilityManager::OnDestroy() {
    CurrentEventManager::GetInstance().Unsubscribe(this, &GridSpaceVisibilityManager::OnGameStart);
}

void GridSpaceVisibilityManager::OnGameStart(const Play::Event::OnGameStartEvent&) {
    // A height of 0 counts as a rectangle not set, and the board's play area is used instead.
    if (m_visibleRect.height == 0.0f && m_gameLevel) m_visibleRect = m_gameLevel->m_playArea();
    ResetRange();
}

void GridSpaceVisibilityManager::ResetRange() {
    _topSpawnRowHeight = _topVisibleSpawnRowHeight = _bottomSpawnRowHeight = NO_RANGE;
}

void GridSpaceVisibilityManager::GetVisibleRegion(int& top, int& bottom) const {
    // Padding widens the band upward, not downward. With a cell radius of 0.5 and the default 3 it
    // is 0.5 * 2 * 3 = 3 world units above the rectangle.
    const float padding = m_gameLevel->m_cellRadius() * 2.0f * m_paddingVisibilityBubbles;
    top = m_gameLevel->WorldPositionToCubic({0.0f, m_visibleRect.yMax() + padding, 0.0f}).y;
    bottom = m_gameLevel->WorldPositionToCubic({0.0f, m_visibleRect.yMin(), 0.0f}).y;
}

void GridSpaceVisibilityManager::UpdateVisibleRegion() {
    GetVisibleRegion(_curTopVisibleHeight, _curBottomVisibleHeight);
}

bool GridSpaceVisibilityManager::GetTargetVisibleRegion(int& topVisible, int& bottom, int& top) {
    topVisible = bottom = top = NO_RANGE;
    UpdateVisibleRegion();
    const LevelData& store = m_gameLevel->m_levelData();
    if (store.m_height() == 0) return false;
    const int boardTop = store.m_topRowHeight();
    const int boardBottom = store.m_bottomRowHeight();
    // One shared row is enough to stay in range. For board rows 0 to 50, a band of 45 to 60 is
    // clipped to 45 to 50, while one of 51 to 60 misses the board.
    if (_curBottomVisibleHeight > boardTop || _curTopVisibleHeight < boardBottom) return false;
    topVisible = top = std::min(_curTopVisibleHeight, boardTop);
    bottom = std::max(_curBottomVisibleHeight, boardBottom);
    return true;
}

void GridSpaceVisibilityManager::UpdateVisibility() {
    if (!m_gameLevel) return;
    const LevelData& store = m_gameLevel->m_levelData();
    if (store.m_height() == 0) return;
    int topVisible = NO_RANGE;
    int bottom = NO_RANGE;
    int top = NO_RANGE;
    bool outOfRange = false;
    // A wheel board is shown whole, so no band is measured and the last measured heights stay as
    // they were.
    if (IsWheelMode()) {
        topVisible = top = store.m_topRowHeight();
        bottom = store.m_bottomRowHeight();
    } else {
        outOfRange = !GetTargetVisibleRegion(topVisible, bottom, top);
    }
    if (_topSpawnRowHeight != NO_RANGE && topVisible == _topVisibleSpawnRowHeight &&
        bottom == _bottomSpawnRowHeight && top == _topSpawnRowHeight)
        return;
    const int oldTopVisible = _topVisibleSpawnRowHeight;
    const int oldBottom = _bottomSpawnRowHeight;
    const int oldTop = _topSpawnRowHeight;
    UpdateRows(topVisible, bottom, top, outOfRange);
    // A band that stays off the board would otherwise tell the listeners "no range" every frame.
    if (oldTopVisible == _topVisibleSpawnRowHeight && oldBottom == _bottomSpawnRowHeight &&
        oldTop == _topSpawnRowHeight)
        return;
    m_onVisibleRangeChangedEvent(_topVisibleSpawnRowHeight, _bottomSpawnRowHeight);
}

bool GridSpaceVisibilityManager::UpdateRows(int topVisible, int bottom, int top, bool outOfRange) {
    const bool hasCurrent = _topSpawnRowHeight != NO_RANGE;
    if (!hasCurrent && outOfRange) return false;
    LevelData& store = m_gameLevel->m_levelData();
    const RowRange board{store.m_bottomRowHeight(), store.m_topRowHeight()};
    bool hasOld = false;
    RowRange old{0, 0};
    if (hasCurrent) {
        // The board's rows may have changed since the last call, so the old range is cut to the
        // rows the board has now; if none is left, there is no old range to walk.
        old = {std::max(_bottomSpawnRowHeight, board.bottom), std::min(_topSpawnRowHeight, board.top)};
        hasOld = old.bottom <= old.top;
    }
    const RowRange spawn{bottom, top};
    const RowRange visible{bottom, topVisible};
    const GridList<GridSpaceDef*>& rows = store.gridList();
    if (outOfRange) {
        if (!hasOld) return false;
        WalkRows(old.top, old.bottom, spawn, visible, true);
        ResetRange();
        return true;
    }
    if (hasOld) {
        // Overlapping ranges take one walk over both. Old 10 to 20 and new 12 to 22 walk from 22
        // down to 10: rows 22 and 21 appear, 11 and 10 vanish, and the rest keep their flags and
        // are skipped.
        if (spawn.bottom <= old.top && old.bottom <= spawn.top) {
            WalkRows(std::max(old.top, spawn.top), std::min(old.bottom, spawn.bottom), spawn, visible, false);
        } else {
            // With a gap, two walks spare the rows between: old 10 to 20 and new 30 to 40 hide 20
            // to 10 first, then show 40 to 30.
            WalkRows(old.top, old.bottom, spawn, visible, true);
            if (!rows.ContainHeight(top) || !rows.ContainHeight(bottom)) {
                engine::Log::Error("Bug1");
                return false;
            }
            WalkRows(top, bottom, spawn, visible, false);
        }
    } else {
        if (!rows.ContainHeight(top) || !rows.ContainHeight(bottom)) {
            engine::Log::Error("Bug0");
            return false;
        }
        WalkRows(top, bottom, spawn, visible, false);
    }
    _topSpawnRowHeight = top;
    _topVisibleSpawnRowHeight = topVisible;
    _bottomSpawnRowHeight = bottom;
    return true;
}

void GridSpaceVisibilityManager::WalkRows(int fromRow, int toRow, RowRange spawn, RowRange visibleRange,
                                          bool hideAll) {
    using Row = GridList<GridSpaceDef*>::Row;
    // The walk follows the row links from the upper end down, so fromRow has to be the higher row.
    for (Row* row = m_gameLevel->m_levelData().gridList().GetRowAt(fromRow); row;) {
        const int y = row->Y();
        const bool visible = !hideAll && visibleRange.Contains(y);
        const bool spawned = !hideAll && spawn.Contains(y);
        // The row's flags hold what the last walk left, so an unchanged row costs no look at its
        // cells.
        if (visible != row->IsVisible || spawned != row->IsRenderSpawned) {
            const auto cells = row->RowData();
            for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
                GridSpaceDef* cell = cells[static_cast<std::size_t>(slot)];
                if (!cell) continue;
                // Body cells lead to their head's container, so one walk can meet a container
                // several times; the comparison with its own state below switches it once.
                GridSpaceContainer* container = cell->m_groupHead()->m_gridSpaceUI.get();
                if (!container) {
                    engine::Log::Error("has gridspace but no UI");
                    continue;
                }
                if (container->IsBusy()) continue;
                bool shouldVisible = visible;
                const engine::Vector2 bounds = container->m_heightBounds();
                // A bubble over several rows is judged by its whole span, not by the row that led
                // to it, or its rows would disagree. A T7 with its head on row 5 has bounds {6,
                // 4}; for a visible range of 6 to 20 it is shown, as 4 <= 20 and 6 <= 6.
                if (!hideAll && bounds.x > bounds.y)
                    shouldVisible = bounds.y <= visibleRange.top && visibleRange.bottom <= bounds.x;
                if (shouldVisible != container->m_isVisible())
                    UpdateGridSpaceUIVisibility(*container, shouldVisible);
            }
            row->IsVisible = visible;
            row->IsRenderSpawned = spawned;
        }
        if (y == toRow) break;
        Row::Node* next = row->rowNode.Next();
        row = next ? next->Value() : nullptr;
    }
}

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

void GridSpaceVisibilityManager::UpdateGridSpaceUIVisibility(GridSpaceContainer& container) {
    const int row = container.m_gridSpace ? container.m_gridSpace->m_hexPoint().y : NO_RANGE;
    UpdateGridSpaceUIVisibility(container, row >= _bottomSpawnRowHeight && row <= _topVisibleSpawnRowHeight);
}

bool GridSpaceVisibilityManager::IsPointVisible(HexPoint p) const {
    // The upper edge alone is tested, so a point below the bottom row also counts as visible.
    return IsWheelMode() || p.y <= _topVisibleSpawnRowHeight;
}

void GridSpaceVisibilityManager::AddToVisibleList(GridSpaceContainer& container) {
    // A node can sit in one list at a time, so a cell that is already listed is refused.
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
