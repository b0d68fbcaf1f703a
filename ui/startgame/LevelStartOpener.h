#pragma once

namespace KelvoGame::Bubble::GameUI {

// The way into a level from the level select and the menu: the start popup for the level, pushed
// over the current screen; its play button starts the level in the play scene with the items chosen.
// False, with the reason logged, when the level does not read or there is no start popup.
bool OpenStartGamePopup(int levelName);

}  // namespace KelvoGame::Bubble::GameUI
