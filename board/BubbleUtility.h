#pragma once
#include <array>
#include <span>

#include "app/GameItem.h"
#include "board/BubbleGroupPatternType.h"
#include "board/BubbleType.h"
#include "board/HexPoint.h"

namespace KelvoGame::Bubble {

// The per-kind rules that several parts of play ask about.
class BubbleUtility {
public:
    // Cell offsets from a pattern's head; the head itself always comes first.
    static constexpr std::array<HexPoint, 3> T3Points{HexPoint::Zero, HexPoint::SouthWest,
                                                      HexPoint::SouthEast};
    static constexpr std::array<HexPoint, 7> T7Points{
        HexPoint::Zero, HexPoint::West,      HexPoint::SouthWest, HexPoint::SouthEast,
        HexPoint::East, HexPoint::NorthEast, HexPoint::NorthWest};

    BubbleUtility() = delete;

    // Only regular bubbles take ice, punishment, cloud cover or a shield.
    static bool CanBeFreeze(BubbleType::Type type);
    static bool CanAddPunishment(BubbleType::Type type);
    static bool CanBeCover(BubbleType::Type type);
    static bool CanAddShield(BubbleType::Type type);

    // T3Points or T7Points; empty for None and for values without a pattern.
    static std::span<const HexPoint> GetPatternPoint(BubbleGroupPatternType pattern);

    // The rescued kinds; the dragon shield is a group kind but no animal.
    static bool IsAnimalType(BubbleType::Type type);
    // A fire shot burns through the bubbles this is true for and stops at the others.
    static bool CanBubbleBlockFireBubble(BubbleType::Type type);
    static bool IsBubbleCanbeDestroyByLavaBubble(BubbleType::Type type);

    // The four booster items and the bubbles they shoot; anything else maps to None.
    static BubbleType::Type ItemTypeToBubbleType(GameItem::Type item);
    static GameItem::Type BubbleTypeToItemType(BubbleType::Type type);
};

}  // namespace KelvoGame::Bubble
