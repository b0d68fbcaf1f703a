#pragma once

namespace KelvoGame::Bubble::Play::Event {

// Play begins, right after the level is loaded.
struct OnGameStartEvent {
    bool isRestart = false;
};

}  // namespace KelvoGame::Bubble::Play::Event
