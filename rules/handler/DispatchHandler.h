#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble::Play {

// Chooses the frame's effect bubble: the player bubble taken this frame, else the next queued effect.
// One effect bubble a frame, so a chain of effects goes off one link per frame, in queue order.
class DispatchHandler : public GameHandler {
public:
    void Handle() override;
};

}  // namespace KelvoGame::Bubble::Play
