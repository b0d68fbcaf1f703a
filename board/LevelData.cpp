/*
 * Keeps two views of the board in step: the row store of record pointers and the flat lanes the
 * colour search reads. Adding, replacing and removing end in three offset-based functions that
 * write the lane only after the row store accepts the change, so a refusal leaves the lane
 * untouched. Axial points are converted to offsets on the way in. Search marks lie in a separate
 * array and are compared with a running number, so a new search normally needs no clearing.
 */
#include "board/LevelData.h"

#include <algorithm>
#include <limits>

#include "board/GridSpaceDef.h"
#include "core/GameUtil.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

// Relies on declaration order: the row store is built first and gives the ring height, then the
// lanes, whose size the marks take.
LevelData::LevelData()
    : m_lanes(static_cast<std::size_t>(m_listData.BufferHeight()) * static_cast<std::size_t>(LANE_WIDTH)),
      m_laneSearchIds(m_lanes.size(), 0) {}

LevelData& LevelData::Instance() {
    static LevelData _instance;
    return _instance;
}

void LevelData::Reset() {
    m_listData.Reset();
    std::fill(m_lanes.begin(), m_lanes.end(), MatchLane{});
    std::fill(m_laneSearchIds.begin(), m_laneSearchIds.end(), 0);
    m_colourSearchId = 0;
}

int LevelData::LaneOf(Vector2Int offset) const {
    const int slot = offset.x - GridListRow<GridSpaceDef*>::DEFAULT_RANGE_START;
    // Ring slot 3 and row slot 5 give 3 * 32 + 5 = 101.
    return m_listData.WrayHeight(offset.y) * LANE_WIDTH + slot;
}

int LevelData::BeginColourSearch() {
    // Before the counter can overflow, the marks are zeroed and numbering restarts. The next
    // search gets 1, so a mark of 0 matches no search.
    if (m_colourSearchId == std::numeric_limits<int>::max()) {
        std::fill(m_laneSearchIds.begin(), m_laneSearchIds.end(), 0);
        m_colourSearchId = 0;
    }
    return ++m_colourSearchId;
}

void LevelData::RefreshLane(const GridSpaceDef& record) {
    const Vector2Int at = record.m_offsetPoint();
    // A record that is not stored at its point must not write, or it would overwrite the lane of
    // whatever is there.
    if (GetItem(at.x, at.y) == &record) WriteLane(at, &record);
}

void LevelData::WriteLane(Vector2Int offset, const GridSpaceDef* record) {
    // Rows refuse columns outside their range, and every row holds the default one.
    const int slot = offset.x - GridListRow<GridSpaceDef*>::DEFAULT_RANGE_START;
    if (slot < 0 || slot >= LANE_WIDTH) {
        engine::Log::Error("WriteLane column out of the lane");
        return;
    }
    MatchLane& lane = m_lanes[static_cast<std::size_t>(LaneOf(offset))];
    const MatchKey* key = record ? &record->m_matchKey : nullptr;
    lane.member = key ? key->member : nullptr;
    // A null key also leaves the member null, so the key is read only when it exists.
    lane.color = lane.member ? key->color : BubbleColor::None;
}

bool LevelData::AttachItemToGrid(GridSpaceDef* item, HexPoint hexpoint) {
    return AddGrid(GameUtil::HexPointToOffsetPoint(hexpoint), item);
}

GridSpaceDef* LevelData::GetItem(int offsetX, int offsetY) const {
    return m_listData.GetCell(offsetX, offsetY);
}

GridSpaceDef* LevelData::GetItem(HexPoint p) const {
    const Vector2Int offset = GameUtil::HexPointToOffsetPoint(p);
    return GetItem(offset.x, offset.y);
}

bool LevelData::ReplaceItem(HexPoint p, GridSpaceDef* item) {
    return ReplaceGrid(GameUtil::HexPointToOffsetPoint(p), item);
}

bool LevelData::SwitchItem(HexPoint left, HexPoint right) {
    GridSpaceDef* leftItem = GetItem(left);
    GridSpaceDef* rightItem = GetItem(right);
    if (!leftItem || !rightItem) return false;
    // Both pointers were read beforehand, so overwriting the left cell does not lose its record.
    return ReplaceItem(left, rightItem) && ReplaceItem(right, leftItem);
}

bool LevelData::RemoveItem(GridSpaceDef* item) {
    if (!item || !RemoveGrid(item->m_offsetPoint())) {
        engine::Log::Error("RemoveGrid fail");
        return false;
    }
    return true;
}

bool LevelData::RemoveItem(HexPoint p) {
    GridSpaceDef* item = GetItem(p);
    if (!item) {
        engine::Log::Error("Remove not existed item");
        return false;
    }
    // The record's own point picks the cell to clear, so after SwitchItem the points must be moved
    // before removing by cell.
    return RemoveItem(item);
}

bool LevelData::RemoveItem(int offsetX, int offsetY) {
    return RemoveItem(GameUtil::OffsetPointToHexPoint(offsetX, offsetY));
}

bool LevelData::AddGrid(Vector2Int offset, GridSpaceDef* item) {
    if (!m_listData.SetCell(offset.x, offset.y, item)) return false;
    WriteLane(offset, item);
    return true;
}

bool LevelData::ReplaceGrid(Vector2Int offset, GridSpaceDef* item) {
    if (!m_listData.Replace(offset.x, offset.y, item)) return false;
    WriteLane(offset, item);
    return true;
}

bool LevelData::RemoveGrid(Vector2Int offset) {
    if (!m_listData.RemoveCell(offset.x, offset.y)) return false;
    WriteLane(offset, nullptr);
    return true;
}

}  // namespace KelvoGame::Bubble
