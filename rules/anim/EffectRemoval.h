#pragma once
#include "board/BubbleType.h"
#include "core/List.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class BubbleAnimationManager;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Anim {

// The steps the effect animations share when they take bubbles off the board.
class EffectRemoval {
public:
    EffectRemoval() = delete;

    // A pooled copy of the bubbles the handler chose for removal. One it did not choose is left out
    // with an error: popping a bubble some rule still counts on would pull it from under that rule.
    static List<BubbleEntity*>* CopyPending(const List<BubbleEntity*>& bubbles);
    // Offers the bubble to its behaviours as removed by `otherType` (a rescued animal takes itself
    // off); unless one took it, it pops after `delay` seconds, unscored.
    static void Remove(BubbleAnimationManager* animations, BubbleEntity& bubble, BubbleType::Type otherType,
                       float delay);
};

}  // namespace KelvoGame::Bubble::Play::Anim
