#pragma once

namespace engine {
class Scene;
}

namespace KelvoGame::Bubble {

// The main menu: its picture behind everything, and over it the play, rate, leaderboard and icon
// advert buttons, the version and the expandable menu button with the sound and music switches.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace KelvoGame::Bubble
