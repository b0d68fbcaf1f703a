#pragma once

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {

// A shot bubble, and whether its flight is over.
struct OnShootBubbleEvent {
    BubbleEntity* bubbleLogic = nullptr;  // not to be kept past the delivery
    bool isFinished = false;
};

}  // namespace KelvoGame::Bubble::Play::Event
