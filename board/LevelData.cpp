#include "board/LevelData.h"

#include "board/GridSpaceDef.h"
#include "core/GameUtil.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

LevelData& LevelData::Instance() {
    static LevelData _instance;
    return _instance;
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
    return RemoveItem(item);
}

bool LevelData::RemoveItem(int offsetX, int offsetY) {
    return RemoveItem(GameUtil::OffsetPointToHexPoint(offsetX, offsetY));
}

bool LevelData::AddGrid(Vector2Int offset, GridSpaceDef* item) {
    return m_listData.SetCell(offset.x, offset.y, item);
}

bool LevelData::ReplaceGrid(Vector2Int offset, GridSpaceDef* item) {
    return m_listData.Replace(offset.x, offset.y, item);
}

bool LevelData::RemoveGrid(Vector2Int offset) {
    return m_listData.RemoveCell(offset.x, offset.y);
}

}  // namespace KelvoGame::Bubble
