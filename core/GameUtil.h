#pragma once
#include "board/HexPoint.h"
#include "board/Vector2Int.h"

namespace KelvoGame {

// Static helpers shared across the game.
class GameUtil {
public:
    GameUtil() = delete;

    // Even rows, negative ones included, are the long rows of 11 cells; odd rows hold 10, half a cell right.
    static bool IsLongRow(int y);

    // Offset column = x + floor(y / 2), so every row's columns start at the board's left edge.
    static Bubble::Vector2Int HexPointToOffsetPoint(Bubble::HexPoint p);
    static void HexPointToOffsetPoint(int x, int y, int& column, int& row);
    static Bubble::HexPoint OffsetPointToHexPoint(Bubble::Vector2Int p);
    static Bubble::HexPoint OffsetPointToHexPoint(int column, int row);
    static void OffsetPointToHexPoint(int column, int row, int& x, int& y);

    // Destroys every pool whose template is a pooled entity (RecyclableObject), after clearing the pool
    // stored on its template, so that the next play scene makes its pools afresh. Pools of plain
    // templates stay.
    static void DestroyAllRecycleObjectPool();
};

}  // namespace KelvoGame
