#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "board/GridSpaceDef.h"
#include "core/GameUtil.h"
#include "core/GridList.h"

namespace KelvoGame::Bubble {

// The cells around a cell, read straight off the row store's rows instead of converting each of the six
// hex points and finding its row by height. It answers what LevelData::GetItem answers for the six points
// around the cell's own point, in HexPoint::MainDirections order. Walks that flood the board keep the row
// each cell was found in as a hint, so most steps need no row look-up at all.
namespace RowNeighbours {

using Rows = GridList<GridSpaceDef*>;
using Row = Rows::Row;

// The occupied slot at an offset column of a row; none outside the row's range.
inline GridSpaceDef* CellAt(const Row* row, std::int64_t column) {
    if (!row) return nullptr;
    // The slots' own size, which is the row's capacity, read from the row's first cache line.
    const std::span<GridSpaceDef* const> slots = row->RowData();
    const std::int64_t slot = column - row->RangeStart();
    return slot >= 0 && static_cast<std::size_t>(slot) < slots.size() ? slots[static_cast<std::size_t>(slot)]
                                                                      : nullptr;
}

inline Row* ValueOf(const Row::Node* node) {
    return node ? node->Value() : nullptr;
}

// visit(neighbour, itsRow) for each occupied cell around `cell`. `hint` may be any row or none: it saves
// the look-up when it is the cell's own row. The store's rows are consecutive, highest first, so the rows
// beside a held row are its neighbours in that list.
template <typename Visit>
void ForEach(const Rows& rows, const GridSpaceDef& cell, Row* hint, Visit&& visit) {
    const Vector2Int at = cell.m_offsetPoint();
    Row* own = hint && hint->Y() == at.y ? hint : rows.GetRowAt(at.y);
    // Heights wrap like the hex points they stand for.
    Row* above =
        own ? ValueOf(own->rowNode.Previous()) : rows.GetRowAt(static_cast<int>(std::int64_t{at.y} + 1));
    Row* below = own ? ValueOf(own->rowNode.Next()) : rows.GetRowAt(static_cast<int>(std::int64_t{at.y} - 1));
    // A long row's cells touch columns c - 1 and c of the rows beside it, a short row's c and c + 1.
    const std::int64_t column = at.x;
    const std::int64_t beside = GameUtil::IsLongRow(at.y) ? column - 1 : column;
    const std::array<std::pair<Row*, std::int64_t>, 6> around{{{own, column + 1},
                                                               {above, beside + 1},
                                                               {above, beside},
                                                               {own, column - 1},
                                                               {below, beside},
                                                               {below, beside + 1}}};
    for (const auto& [row, x] : around)
        if (GridSpaceDef* found = CellAt(row, x)) visit(*found, *row);
}

}  // namespace RowNeighbours

}  // namespace KelvoGame::Bubble
