#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The turn of the play scene under `root`: the "Handlers" object with every turn handler in the order
// a frame runs them, the board animations the handlers hand their removals to, the flying ghost, the
// level score and the combo run.
void BuildPlayTurn(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
