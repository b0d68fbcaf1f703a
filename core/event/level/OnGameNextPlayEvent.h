#pragma once

namespace KelvoGame::Bubble::Level::Event {

// The player goes on to the level with this number.
struct OnGameNextPlayEvent {
    int levelName = 0;
};

}  // namespace KelvoGame::Bubble::Level::Event
