/*
 * Answers questions about bubble kinds and cells from fixed tables and arithmetic, keeping no
 * state. A record's kind selects a pattern, whose offsets are added to the head cell in axial
 * coordinates and turned back into offset cells. Covering and neighbour tests both convert first,
 * because long and short rows are shifted against each other and the same offset step means
 * different directions in them.
 */
#include "board/LevelBubbleRules.h"

#include <algorithm>

#include "board/BubbleUtility.h"
#include "board/HexPoint.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble {

bool LevelBubbleRules::IsPlaceable(BubbleType::Type type) {
    switch (type) {
        case BubbleType::RandomBubble:
        case BubbleType::RegularBubble:
        case BubbleType::GhostBubble:
        case BubbleType::IceBubble:
        case BubbleType::LightBubble:
        case BubbleType::ZombieBubble:
        case BubbleType::WoodBubble:
        case BubbleType::BrickBubble:
        case BubbleType::SmallBombBubble:
        case BubbleType::BlackHoleBubble:
        case BubbleType::BombBubble:
        case BubbleType::Award3Bubble:
        case BubbleType::GeneratorBubble:
        case BubbleType::ChameleonBubble:
        case BubbleType::EmptyBubble:
        case BubbleType::ColorRemoverBubble:
        case BubbleType::GoldenStoneBubble:
        case BubbleType::Grid1AnimalBubble:
        case BubbleType::Grid3AnimalBubble:
        case BubbleType::DragonShieldBubble:
        case BubbleType::Grid7AnimalBubble:
            return true;
        // A kind that is not listed above is refused, so a new one must be added here before
        // levels can use it.
        default:
            return false;
    }
}

BubbleType::Type LevelBubbleRules::SpawnedType(BubbleType::Type type) {
    switch (type) {
        case BubbleType::RandomBubble:
        case BubbleType::IceBubble:
        case BubbleType::ZombieBubble:
        case BubbleType::BombBubble:
            return BubbleType::RegularBubble;
        default:
            return type;
    }
}

BubbleGroupPatternType LevelBubbleRules::PatternOf(BubbleType::Type type) {
    switch (type) {
        case BubbleType::Grid3AnimalBubble:
            return BubbleGroupPatternType::T3;
        case BubbleType::Grid7AnimalBubble:
            return BubbleGroupPatternType::T7;
        default:
            return BubbleGroupPatternType::None;
    }
}

bool LevelBubbleRules::IsHolder(BubbleType::Type type) {
    return type == BubbleType::GoldenStoneBubble || type == BubbleType::DragonShieldBubble ||
           type == BubbleType::GhostBubble;
}

std::vector<Vector2Int> LevelBubbleRules::CoveredCells(const BubbleDefinition& bubble) {
    const std::span<const HexPoint> pattern = BubbleUtility::GetPatternPoint(PatternOf(bubble.type));
    // An empty pattern stands for a one-cell bubble, which needs no conversion.
    if (pattern.empty()) return {bubble.pos};
    const HexPoint head = GameUtil::OffsetPointToHexPoint(bubble.pos);
    std::vector<Vector2Int> cells;
    cells.reserve(pattern.size());
    // Pattern order is kept, so the head leads the result only as long as the pattern starts with
    // the zero offset.
    for (HexPoint offset : pattern)
        cells.push_back(GameUtil::HexPointToOffsetPoint(head + offset));
    return cells;
}

bool LevelBubbleRules::IsOnBoard(Vector2Int cell) {
    // Row 0 takes columns 0 to 10 and row 1 columns 0 to 9. Only the column is tested; row limits
    // are up to the caller.
    const int columns = GameUtil::IsLongRow(cell.y) ? kLongRowCells : kLongRowCells - 1;
    return cell.x >= 0 && cell.x < columns;
}

bool LevelBubbleRules::AreNeighbours(Vector2Int a, Vector2Int b) {
    // In axial form a neighbour is one of six fixed steps whatever the row: axial (2, 1) to (1, 2)
    // gives (-1, 1), NorthWest. A cell compared with itself gives (0, 0), which is no neighbour.
    const HexPoint step = GameUtil::OffsetPointToHexPoint(b) - GameUtil::OffsetPointToHexPoint(a);
    return std::find(HexPoint::MainDirections.begin(), HexPoint::MainDirections.end(), step) !=
           HexPoint::MainDirections.end();
}

}  // namespace KelvoGame::Bubble
