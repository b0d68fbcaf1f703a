#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::GameUI {
class UISliderBarCtrl;
class UITopBar;
}  // namespace KelvoGame::Bubble::GameUI

namespace KelvoGame::Bubble::Popups {

// The coin bar at the top right of `canvas`, shown; it drops in from above and leaves upwards.
GameUI::UITopBar* BuildTopBar(engine::Transform* canvas);

// The side panel at the left edge of `canvas`, closed, with its tabs sticking out: the settings (music
// and sound switches) and the help.
GameUI::UISliderBarCtrl* BuildSideSlider(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
