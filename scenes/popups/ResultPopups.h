#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::Popups {

// The popups that end a level, on the play scene's `canvas`: the win popup with its stars and coins,
// the relive offer and the lose popup, each result popup in its native-advert and plain looks.
void BuildResultPopups(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
