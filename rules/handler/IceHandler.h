#pragma once
#include "rules/handler/PerMoveHandler.h"

namespace KelvoGame::Bubble {
class BubbleFinder;
class BubbleTracker;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// After a missed move the ice spreads: one plain regular bubble next to an ice bubble freezes. A bubble
// beside two ice bubbles is twice as likely to be the one.
class IceHandler : public PerMoveHandler {
public:
    static constexpr int kEnoughCandidates = 12;  // enough to choose from; the board is not searched further

    void Handle() override;
    // A shown, attached regular bubble with no attribute, other than the shot of this move.
    bool IsBubbleCanBeIce(const BubbleEntity& bubble) const;

private:
    void OnFirstEnable() override;

    engine::Ref<BubbleFinder> m_bubbleFinder;
    engine::Ref<BubbleTracker> m_bubbleTracker;
};

}  // namespace KelvoGame::Bubble::Play
