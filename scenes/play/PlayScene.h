#pragma once
#include "engine/scene/Scene.h"

namespace KelvoGame::Bubble {

// "GamePlayScene": the scene root with the board, what surrounds it and the play screen's canvas root.
void BuildGamePlayScene(engine::Scene& scene);

}  // namespace KelvoGame::Bubble
