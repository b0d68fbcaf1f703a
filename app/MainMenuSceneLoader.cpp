/*
 * Waits for a scene root's unload or set-up routine, then calls the matching finish hook. The root
 * is checked again after the wait because it may be destroyed meanwhile.
 */
#include "app/MainMenuSceneLoader.h"

namespace KelvoGame::Bubble {

engine::Routine MainMenuSceneLoader::OnUnLoadScene(engine::Ref<BaseScene> scene) {
    if (!scene) co_return;
    co_yield StartRoutine(scene->UnLoadSceneAsync());
    if (scene) scene->OnFinishUnLoadScene();
}

engine::Routine MainMenuSceneLoader::OnLoadScene(engine::Ref<BaseScene> scene,
                                                 std::shared_ptr<SceneSettings> settings) {
    if (!scene) co_return;
    co_yield StartRoutine(scene->SetupSceneAsync(settings));
    if (scene) scene->OnFinishSetupScene(settings);
}

}  // namespace KelvoGame::Bubble
