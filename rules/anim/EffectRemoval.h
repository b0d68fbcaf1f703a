#pragma once
#include "board/BubbleHandle.h"
#include "board/BubbleType.h"
#include "core/List.h"

namespace KelvoGame::Bubble::Play {
class BubbleAnimationManager;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Anim {

// The steps the effect animations share when they take bubbles off the board.
namespace EffectRemoval {

// A pooled copy of the bubbles the handler chose for removal, as handles an animation may keep across
// its waits. One it did not choose is left out with an error: popping a bubble some rule still counts
// on would pull it from under that rule.
List<BubbleHandle>* CopyPending(const List<BubbleEntity*>& bubbles);
// Offers the bubble to its behaviours as removed by `otherType` (a rescued animal takes itself
// off); unless one took it, it pops after `delay` seconds, unscored.
void Remove(BubbleAnimationManager* animations, BubbleEntity& bubble, BubbleType::Type otherType,
            float delay);

}  // namespace EffectRemoval

}  // namespace KelvoGame::Bubble::Play::Anim
