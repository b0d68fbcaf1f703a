#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The play scene has been loaded.
struct OnGameLoadedEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
