#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::Popups {

// The seven tutorial popups, in a popup canvas: each a picture that pulses once the popup is in, a
// line of help, and a tap anywhere to close.
void BuildTutorialPopups(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
