#pragma once
#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "core/GridList.h"

namespace KelvoGame::Bubble {

class GridSpaceDef;

// The board store: one record per occupied cell, in the row store addressed by offset (column, row).
// One store serves the whole run; a board root empties it when it starts, and the play scene empties it
// when it unloads, so that between plays it never points at records of a scene that is gone. It holds
// the records without owning them: the bubble manager makes and drops them.
//
// The rows from the lowest to the highest occupied one must fit in the row store's ring of 500 rows.
class LevelData {
public:
    // The row height the store reports for its first or last row while it holds none.
    static constexpr int INVALID_HEIGHT = GridList<GridSpaceDef*>::INVALID_HEIGHT;

    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // The one store, made on first use and never replaced.
    static LevelData& Instance();

    // False when the row store refuses (the cell is taken, or the board would outgrow the ring).
    bool AttachItemToGrid(GridSpaceDef* item, HexPoint hexpoint);
    GridSpaceDef* GetItem(int offsetX, int offsetY) const;
    GridSpaceDef* GetItem(HexPoint p) const;
    // Stores the record whatever the cell held.
    bool ReplaceItem(HexPoint p, GridSpaceDef* item);
    // Removes whatever is stored at the record's own offset point.
    bool RemoveItem(GridSpaceDef* item);
    bool RemoveItem(HexPoint p);
    bool RemoveItem(int offsetX, int offsetY);
    // Swaps the records of two cells when both hold one (false otherwise). The records keep their own
    // points: whoever swaps them moves those too.
    bool SwitchItem(HexPoint left, HexPoint right);
    bool IsHeightValid(int y) const { return m_listData.ContainHeight(y); }

    int m_height() const { return m_listData.RowCount(); }
    // The highest and the lowest row held; INVALID_HEIGHT when the store is empty.
    int m_topRowHeight() const { return m_listData.FirstRowHeight(); }
    int m_bottomRowHeight() const { return m_listData.LastRowHeight(); }
    // For the row walks of the visibility, the bubble manager and the searches.
    GridList<GridSpaceDef*>& gridList() { return m_listData; }
    const GridList<GridSpaceDef*>& gridList() const { return m_listData; }

    // Empties the store; its rows go back to the row pool.
    void Reset() { m_listData.Reset(); }

    GridList<GridSpaceDef*> m_listData;

protected:
    bool AddGrid(Vector2Int offset, GridSpaceDef* item);
    bool ReplaceGrid(Vector2Int offset, GridSpaceDef* item);
    bool RemoveGrid(Vector2Int offset);
};

}  // namespace KelvoGame::Bubble
