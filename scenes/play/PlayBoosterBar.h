#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The booster bar at the left edge of the play screen, over the board and under the popups, with one
// slot for each booster the turret can take, its owner, and the tutorials of the boosters.
void BuildPlayBoosterBar(engine::Transform* root);

}  // namespace KelvoGame::Bubble
