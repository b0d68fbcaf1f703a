#pragma once
#include <vector>

#include "board/BubbleColor.h"
#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "core/GridList.h"

namespace KelvoGame::Bubble {

class BubbleEntity;
class GridSpaceDef;

// What the colour search reads of one stored cell: the member its record's match key names, if any, and
// its colour. The lanes lie in one flat array beside the row store, a lane of slots per ring slot of the
// store, so that the search walks a small array instead of the scattered records.
struct MatchLane {
    BubbleEntity* member = nullptr;  // none when the cell holds no record or its bubble cannot join a group
    BubbleColor::Color color = BubbleColor::None;
};

// The board store: one record per occupied cell, in the row store addressed by offset (column, row).
// One store serves the whole run; a board root empties it when it starts, and the play scene empties it
// when it unloads, so that between plays it never points at records of a scene that is gone. It holds
// the records without owning them: the bubble manager makes and drops them.
//
// The rows from the lowest to the highest occupied one must fit in the row store's ring of 500 rows.
//
// Beside the rows the store keeps a match lane per slot (MatchLane), written from the stored record's match
// key whenever a cell is stored, replaced or removed, and whenever BubbleMatchKey changes a stored record's
// key, so a lane always says what the key of the record in its slot says.
class LevelData {
public:
    // The row height the store reports for its first or last row while it holds none.
    static constexpr int INVALID_HEIGHT = GridList<GridSpaceDef*>::INVALID_HEIGHT;
    // Slots per lane: every row holds the default columns, which fit one lane.
    static constexpr int LANE_WIDTH = 32;
    static_assert(LANE_WIDTH >= GridListRow<GridSpaceDef*>::DEFAULT_RANGE_END -
                                    GridListRow<GridSpaceDef*>::DEFAULT_RANGE_START);

    LevelData();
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

    // Empties the store; its rows go back to the row pool and every lane is blank.
    void Reset();

    // Lane index of an offset point: its row's ring slot times LANE_WIDTH plus its slot in the row. The
    // lane of the row above is one ring slot on, wrapping at the ring's end; mind that a full ring wraps
    // from the highest row onto the lowest.
    int LaneOf(Vector2Int offset) const;
    const MatchLane* MatchLanes() const { return m_lanes.data(); }
    // By lane index: the last colour search that read the slot. Apart from the lanes, so that the search's
    // check of a slot it read before touches a quarter of the memory.
    int* LaneSearchIds() { return m_laneSearchIds.data(); }
    // A new number for a colour search's lane marks, never one a lane carries from an earlier search.
    int BeginColourSearch();
    // After BubbleMatchKey changed the record's key: rewrites the lane of the record's own point when the
    // record is stored there.
    void RefreshLane(const GridSpaceDef& record);

    GridList<GridSpaceDef*> m_listData;

protected:
    bool AddGrid(Vector2Int offset, GridSpaceDef* item);
    bool ReplaceGrid(Vector2Int offset, GridSpaceDef* item);
    bool RemoveGrid(Vector2Int offset);

private:
    // The lane of the slot at `offset` says what `record` (none: an empty slot) says.
    void WriteLane(Vector2Int offset, const GridSpaceDef* record);

    std::vector<MatchLane> m_lanes;  // LaneOf(offset) for every slot of every ring slot
    std::vector<int> m_laneSearchIds;
    int m_colourSearchId = 0;
};

}  // namespace KelvoGame::Bubble
