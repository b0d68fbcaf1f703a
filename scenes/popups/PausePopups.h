#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Popups {

// The play scene's pause popup and the quit confirmation it asks, on the play scene's popup canvas.
void BuildPausePopups(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
