#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Closes the frame's pass: clears the frame's turn state and deals with an effect bubble that no handler
// claimed, which is popped rather than retried.
class LastGameHandler : public GameHandler {
public:
    void Handle() override;

private:
    void DropUnclaimed(BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble::Play
