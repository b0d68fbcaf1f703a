#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The play scene is about to be left.
struct OnGameExitEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
