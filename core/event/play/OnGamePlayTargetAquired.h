#pragma once

namespace KelvoGame::Bubble::Play {
class BaseGameTarget;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Event {

// The level goal has been found.
struct OnGamePlayTargetAquired {
    BaseGameTarget* target = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble::Play::Event
