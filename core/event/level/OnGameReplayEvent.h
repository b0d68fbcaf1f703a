#pragma once

namespace KelvoGame::Bubble::Level::Event {

// The player plays the level with this number again.
struct OnGameReplayEvent {
    int level = 0;
};

}  // namespace KelvoGame::Bubble::Level::Event
