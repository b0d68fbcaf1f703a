#pragma once
#include "board/BubbleType.h"
#include "core/List.h"
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A turn handler that acts once per player move, in the frame the player's bubble is processed, after
// the match and the effects have been decided.
class PerMoveHandler : public GameHandler {
protected:
    // A player move that neither matched nor set anything off: no effect bubble is queued, and the
    // shot either did not survive its contact or is a regular bubble that took no group.
    bool IsMissedMove() const;
    // The shown group heads of a kind, as its controller records them; none without a controller.
    const List<BubbleEntity*>* VisibleBubbles(BubbleType::Type type) const;
};

}  // namespace KelvoGame::Bubble::Play
