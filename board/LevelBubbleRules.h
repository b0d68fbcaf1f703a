#pragma once
#include <vector>

#include "board/BubbleDefinition.h"
#include "board/BubbleGroupPatternType.h"
#include "board/BubbleType.h"
#include "board/Vector2Int.h"

namespace KelvoGame::Bubble {

// What a bubble record of a level may hold and which cells it takes, in offset cells.
class LevelBubbleRules {
public:
    // Columns of a long (even) row; short rows hold one less.
    static constexpr int kLongRowCells = 11;
    // The row store's ring: a level spans at most this many rows, counted down from its roof.
    static constexpr int kMaxRows = 500;

    LevelBubbleRules() = delete;

    // The kinds a level may write in its bubble list. Windmills come from their own list, booster ammo
    // from items, and the kinds without behaviour have no controller to spawn them.
    static bool IsPlaceable(BubbleType::Type type);
    // RandomBubble and the ice, zombie and bomb records load as regular bubbles.
    static BubbleType::Type SpawnedType(BubbleType::Type type);
    // Grid3 and Grid7 animals cover a pattern; every other kind takes one cell.
    static BubbleGroupPatternType PatternOf(BubbleType::Type type);
    // The kinds that hold what is connected to them as the roof does.
    static bool IsHolder(BubbleType::Type type);

    // The record's head cell first, then the other cells of its pattern.
    static std::vector<Vector2Int> CoveredCells(const BubbleDefinition& bubble);
    static bool IsOnBoard(Vector2Int cell);
    static bool AreNeighbours(Vector2Int a, Vector2Int b);
};

}  // namespace KelvoGame::Bubble
