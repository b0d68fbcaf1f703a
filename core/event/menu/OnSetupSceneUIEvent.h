#pragma once

namespace KelvoGame::Bubble::Menu::Event {

// A menu scene sets up its screen.
struct OnSetupSceneUIEvent {};

}  // namespace KelvoGame::Bubble::Menu::Event
