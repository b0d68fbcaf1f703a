#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// What surrounds the board: the main camera of fixed width, the three walls, the wheel's triggers,
// the line under the play area, and the background picture with its side pieces.
void BuildPlayEnvironment(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
