#pragma once
#include "engine/scene/Transform.h"
#include "scenes/BoosterBarStyle.h"

namespace KelvoGame::Bubble {

// The booster bar at the left edge of the play screen in the style given, over the board and under the
// popups, with one slot for each booster the turret can take, and the tutorials of the boosters.
void BuildPlayBoosterBar(engine::Transform* root, BoosterBarStyle style);

}  // namespace KelvoGame::Bubble
