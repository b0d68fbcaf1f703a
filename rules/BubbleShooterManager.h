#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

// The turret's ammo: its slots, its queue and its colour bag. For now only the call a fire shot makes when
// it ends; the slots and the queue arrive with the shooting.
class BubbleShooterManager : public engine::Behaviour {
public:
    // Moves the second slot's bubble forward when the front slot is free; without slots, nothing moves.
    void AutoFillTargetUpdate() {}
};

}  // namespace KelvoGame::Bubble::Play
