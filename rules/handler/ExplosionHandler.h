#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Sets off a small bomb or a bomb: ten rays around it, the first straight up and the others following
// clockwise, each taking the nearest bubbles it meets within reach. A small bomb reaches one row height
// and takes one bubble a ray, a bomb two of each. A bubble two rays meet goes once; ice melts instead
// of the bubble going; ghosts, windmills and dragon shields stand the blast.
class ExplosionHandler : public GameHandler {
public:
    static constexpr int kRayCount = 10;

    void Handle() override;
    // True when the blast takes the bubble with the others; a chain bubble is set off instead.
    bool ExplosiveBubble(BubbleEntity& bubble);

private:
    void Handle(BubbleEntity& bombBubble);
};

}  // namespace KelvoGame::Bubble::Play
