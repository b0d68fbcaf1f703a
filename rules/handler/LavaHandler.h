#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class BubbleFinder;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Sets off the player's lava shot: it burns a random connected run of up to three bubbles, starting
// from the bubble the shot struck. Only a lava shot of this frame burns; lava never comes off the queue.
class LavaHandler : public GameHandler {
public:
    static constexpr int kMaxBurnt = 3;

    void Handle() override;

private:
    void OnFirstEnable() override;
    void Handle(BubbleEntity& lavaBubble);
    // The board bubble the shot stopped against, while it still touches the lava.
    BubbleEntity* StruckBubble(BubbleEntity& lavaBubble);

    engine::Ref<BubbleFinder> m_bubbleFinder;
};

}  // namespace KelvoGame::Bubble::Play
