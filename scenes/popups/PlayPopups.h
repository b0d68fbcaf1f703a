#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Popups {

// The popups of the play scene on their own canvas under `root`: pause, the quit confirmation and the
// lose popup. They live and go with the play scene.
void BuildPlayPopups(engine::Transform* root);

}  // namespace KelvoGame::Bubble::Popups
