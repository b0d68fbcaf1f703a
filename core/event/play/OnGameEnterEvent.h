#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The play screen is laid out and a level is about to load; the first record of every level start.
struct OnGameEnterEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
