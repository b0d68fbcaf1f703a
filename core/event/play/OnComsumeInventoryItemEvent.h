#pragma once
#include "app/GameItem.h"
#include "board/BubbleType.h"

namespace KelvoGame::Bubble::Play::Event {

// A shot that used up one of the player's items has left the turret.
struct OnComsumeInventoryItemEvent {
    GameItem::Type itemType{};
    BubbleType::Type bubbleType{};
};

}  // namespace KelvoGame::Bubble::Play::Event
