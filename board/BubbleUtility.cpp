/*
 * Answers yes-or-no rules about bubble kinds, gives the cell offsets of group patterns and maps
 * booster items to bubbles and back. The functions keep no state; they read only their argument
 * and constant tables. Values that a function does not list fall to its default, which differs
 * from one to the next.
 */
#include "board/BubbleUtility.h"

namespace KelvoGame::Bubble {

namespace {

struct BoosterBubble {
    GameItem::Type item;
    BubbleType::Type bubble;
};

// Searched from the top in both directions, so an item or a bubble entered twice would answer with
// its first row.
constexpr BoosterBubble kBoosterBubbles[] = {
    {GameItem::LavaBubble, BubbleType::LavaBubble},
    {GameItem::RainbowBuble, BubbleType::RainbowBubble},
    {GameItem::FireBubble, BubbleType::FireBubble},
    {GameItem::BombBubble, BubbleType::BombBubble},
};

}  // namespace

bool BubbleUtility::CanBeFreeze(BubbleType::Type type) {
    return type == BubbleType::RegularBubble;
}

bool BubbleUtility::CanAddPunishment(BubbleType::Type type) {
    return type == BubbleType::RegularBubble;
}

bool BubbleUtility::CanBeCover(BubbleType::Type type) {
    return type == BubbleType::RegularBubble;
}

bool BubbleUtility::CanAddShield(BubbleType::Type type) {
    return type == BubbleType::RegularBubble;
}

std::span<const HexPoint> BubbleUtility::GetPatternPoint(BubbleGroupPatternType pattern) {
    switch (pattern) {
        case BubbleGroupPatternType::T3:
            return T3Points;
        case BubbleGroupPatternType::T7:
            return T7Points;
        case BubbleGroupPatternType::None:
            break;
    }
    // An empty span lets a caller loop over the cells without a special case.
    return {};
}

bool BubbleUtility::IsAnimalType(BubbleType::Type type) {
    return type == BubbleType::Grid1AnimalBubble || type == BubbleType::Grid3AnimalBubble ||
           type == BubbleType::Grid7AnimalBubble;
}

bool BubbleUtility::CanBubbleBlockFireBubble(BubbleType::Type type) {
    // Only these two kinds give false; None and values without a kind give true.
    return type != BubbleType::GhostBubble && type != BubbleType::WindMillBubble;
}

bool BubbleUtility::IsBubbleCanbeDestroyByLavaBubble(BubbleType::Type type) {
    switch (type) {
        case BubbleType::GhostBubble:
        case BubbleType::LightBubble:
        case BubbleType::SmallBombBubble:
        case BubbleType::BombBubble:
        case BubbleType::Award3Bubble:
        case BubbleType::WindMillBubble:
        case BubbleType::LavaBubble:
            return false;
        default:
            // A kind not listed above counts as destroyable unless its value lies in the group
            // range, so RegularBubble gives true and DragonShieldBubble false.
            return !BubbleType::IsGroup(type);
    }
}

BubbleType::Type BubbleUtility::ItemTypeToBubbleType(GameItem::Type item) {
    for (const BoosterBubble& booster : kBoosterBubbles) {
        if (booster.item == item) return booster.bubble;
    }
    return BubbleType::None;
}

GameItem::Type BubbleUtility::BubbleTypeToItemType(BubbleType::Type type) {
    for (const BoosterBubble& booster : kBoosterBubbles) {
        if (booster.bubble == type) return booster.item;
    }
    return GameItem::None;
}

}  // namespace KelvoGame::Bubble
