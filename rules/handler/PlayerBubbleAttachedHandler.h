#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class BubbleFinder;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Takes in the player's attached bubble: at most one a frame, and only once every effect already queued
// is done, so a shot never overtakes the effects before it. The struck bubble and then each neighbour
// react to the new bubble, and what the contact did to them is kept on the player bubble.
class PlayerBubbleAttachedHandler : public GameHandler {
public:
    void Handle() override;

private:
    void Handle(BubbleEntity& bubble);
    void OnFirstEnable() override;
    // The neighbours' reactions, in neighbour order, into the bubble's hit results.
    void HitNeighbours(BubbleEntity& bubble);

    engine::Ref<BubbleFinder> m_bubbleFinder;
};

}  // namespace KelvoGame::Bubble::Play
