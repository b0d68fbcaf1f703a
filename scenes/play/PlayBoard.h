#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The board of the play scene under `root`: the object chain the cells hang in, the board root, the
// factory with a controller per bubble kind, the bubble manager, searches, scroll, row visibility and
// stock tracker, the play records and the board animation manager.
void BuildPlayBoard(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
