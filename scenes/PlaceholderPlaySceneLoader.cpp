/*
 * Runs the scene's set-up routine and, once it has ended, tells the scene that its set-up is
 * finished.
 */
#include "scenes/PlaceholderPlaySceneLoader.h"

namespace KelvoGame::Bubble {

engine::Routine PlaceholderPlaySceneLoader::OnLoadScene(engine::Ref<BaseScene> scene,
                                                        std::shared_ptr<SceneSettings> settings) {
    if (!scene) co_return;
    co_yield StartRoutine(scene->SetupSceneAsync(settings));
    // The scene is tested again because it may have gone while the routine ran.
    if (scene) scene->OnFinishSetupScene(settings);
}

}  // namespace KelvoGame::Bubble
