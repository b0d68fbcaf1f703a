#pragma once
#include "rules/BubbleSlotName.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
struct BubbleColorMap;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {

// The ammo in a turret slot has changed.
struct OnBubbleAmmoSlotSwithEvent {
    BubbleSlotName slot{};
    BubbleEntity* bubbleAmmo = nullptr;         // not to be kept past the delivery
    const BubbleColorMap* colorInfo = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble::Play::Event
