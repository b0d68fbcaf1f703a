#pragma once

namespace KelvoGame::Bubble::Play::Event {

// Play has stopped.
struct OnGameStopEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
