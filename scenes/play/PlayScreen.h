#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The play screen under `root`: its canvas root, which the HUD goes under, and the manager that lays
// the screen out at every level start.
void BuildPlayScreen(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
