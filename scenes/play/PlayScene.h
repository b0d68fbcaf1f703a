#pragma once
#include "engine/scene/Scene.h"
#include "scenes/BoosterBarStyle.h"

namespace KelvoGame::Bubble {

// "GamePlayScene": the scene root with the board, what surrounds it and the play screen's canvas root,
// with the booster bar in the style given.
void BuildGamePlayScene(engine::Scene& scene, BoosterBarStyle boosterBar);

}  // namespace KelvoGame::Bubble
