#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The board's play area has changed.
struct OnPlayAreaChangedEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
