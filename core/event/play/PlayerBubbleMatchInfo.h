#pragma once
#include <vector>

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class BubbleHitResult;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Event {

// What a player's bubble met when it attached, shared by the records before and after its match.
// The lists belong to the publisher and are not to be kept past the delivery.
struct PlayerBubbleMatchInfo {
    const std::vector<BubbleHitResult>* hitResults = nullptr;
    BubbleEntity* bubble = nullptr;
    bool hasTargetDamaged = false;
    bool hasMatch = false;
    const std::vector<BubbleEntity*>* matchResult = nullptr;
};

}  // namespace KelvoGame::Bubble::Play::Event
