#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The wall colliders have been built.
struct OnEnvColliderSetupEvent {};

}  // namespace KelvoGame::Bubble::Play::Event
