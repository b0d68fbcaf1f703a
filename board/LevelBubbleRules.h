#pragma once
#include <vector>

#include "board/BubbleDefinition.h"
#include "board/BubbleGroupPatternType.h"
#include "board/BubbleType.h"
#include "board/Vector2Int.h"
#include "core/GridList.h"

namespace KelvoGame::Bubble {

class GridSpaceDef;

// What a bubble record of a level may hold and which cells it takes, in offset cells.
namespace LevelBubbleRules {
// Columns of a long (even) row; short rows hold one less.
inline constexpr int kLongRowCells = 11;
// A level spans at most this many rows, counted down from its roof: half the row store's ring, so
// the rows its shots add below the board always fit (a board at the ring's full size cannot take a
// single shot).
inline constexpr int kMaxRows = GridList<GridSpaceDef*>::BUFFER_HEIGHT / 2;
// The board is laid out from row 0 up and shows its rows from there: a level's lowest row is row 0
// or 1 (a short row), and no cell lies below row 0.
inline constexpr int kHighestBottomRow = 1;

// The kinds a level may write in its bubble list. Windmills come from their own list, booster ammo
// from items, and the kinds without behaviour have no controller to spawn them.
bool IsPlaceable(BubbleType::Type type);
// RandomBubble and the ice, zombie and bomb records load as regular bubbles.
BubbleType::Type SpawnedType(BubbleType::Type type);
// Grid3 and Grid7 animals cover a pattern; every other kind takes one cell.
BubbleGroupPatternType PatternOf(BubbleType::Type type);
// The kinds that hold what is connected to them as the roof does.
bool IsHolder(BubbleType::Type type);

// The record's head cell first, then the other cells of its pattern.
std::vector<Vector2Int> CoveredCells(const BubbleDefinition& bubble);
bool IsOnBoard(Vector2Int cell);
bool AreNeighbours(Vector2Int a, Vector2Int b);
}  // namespace LevelBubbleRules

}  // namespace KelvoGame::Bubble
