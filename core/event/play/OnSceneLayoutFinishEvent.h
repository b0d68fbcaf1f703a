#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The play screen's layout has finished.
struct OnSceneLayoutFinishEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
