#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::Popups {

// The popup before a level, in a popup canvas: title, three item slots, the gift box with its award
// panel, the explanation panel, play, get-it and close.
void BuildStartGamePopup(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
