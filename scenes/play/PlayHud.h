#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The HUD of the play screen on its canvas: the top bar with the goal, the score and its star bar and
// the pause button, the shots left by the turret, and the star that flies to a reached mark. Built after
// the screen and the shooter.
void BuildPlayHud(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
