#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The shooter of the play scene under `root`: the shooter manager with its front and second ammo slots,
// and the turret at the bottom of the design frame, whose top is the bottom of the play area and whose
// touch area the play screen's layout spreads over the board.
void BuildPlayShooter(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
