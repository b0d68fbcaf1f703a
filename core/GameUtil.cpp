#include "core/GameUtil.h"

#include <cstdint>

#include "core/RecyclableObject.h"
#include "engine/pool/PoolSystem.h"

namespace KelvoGame {

namespace {

// y >> 1 is floor(y / 2) for negative rows too; the sum wraps like HexPoint's own arithmetic, so
// converting INVALID stays defined.
int ColumnOf(int x, int y) {
    return static_cast<int>(std::int64_t{x} + (y >> 1));
}
int AxialXOf(int column, int row) {
    return static_cast<int>(std::int64_t{column} - (row >> 1));
}

}  // namespace

bool GameUtil::IsLongRow(int y) {
    return (y & 1) == 0;
}

Bubble::Vector2Int GameUtil::HexPointToOffsetPoint(Bubble::HexPoint p) {
    return {ColumnOf(p.x, p.y), p.y};
}

void GameUtil::HexPointToOffsetPoint(int x, int y, int& column, int& row) {
    column = ColumnOf(x, y);
    row = y;
}

Bubble::HexPoint GameUtil::OffsetPointToHexPoint(Bubble::Vector2Int p) {
    return {AxialXOf(p.x, p.y), p.y};
}

Bubble::HexPoint GameUtil::OffsetPointToHexPoint(int column, int row) {
    return {AxialXOf(column, row), row};
}

void GameUtil::OffsetPointToHexPoint(int column, int row, int& x, int& y) {
    x = AxialXOf(column, row);
    y = row;
}

void GameUtil::DestroyAllRecycleObjectPool() {
    engine::PoolSystem& pools = engine::PoolSystem::Current();
    for (engine::TemplatePool* pool : pools.Pools()) {
        engine::GameObject* templateObject = pool->templateObject();
        auto* entity = templateObject ? templateObject->GetComponent<RecyclableObject>() : nullptr;
        if (!entity) continue;
        entity->SetPool(nullptr);
        pools.DestroyPool(pool);
    }
}

}  // namespace KelvoGame
