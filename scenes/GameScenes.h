#pragma once
#include "engine/scene/SceneRegistry.h"
#include "scenes/BoosterBarStyle.h"
#include "scenes/LevelSelectStyle.h"

namespace KelvoGame::Bubble {

// Registers the kernel scene and the content scenes by the names the scene manager loads; the level
// select and the play scene's booster bar are built in the styles given.
void RegisterGameScenes(engine::SceneRegistry& scenes, LevelSelectStyle style = LevelSelectStyle::WorldMap,
                        BoosterBarStyle boosterBar = BoosterBarStyle::Side);

// The kernel scene's objects: the app, the services with the scene manager and its loaders, the
// player-data singletons, the camera and event system, the loading covers and the popup manager.
void BuildKernelScene(engine::Scene& scene);
// The level select's root, controller and screen in the style given.
void BuildLevelSceneGrid(LevelSelectStyle style);

}  // namespace KelvoGame::Bubble
