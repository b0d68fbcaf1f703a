/*
 * Brings the level select in by first collecting the active and enabled game services under its
 * root and waiting for their set-up, then running the inherited load, so the root's own set-up
 * starts after its services.
 */
#include "app/LevelSceneLoader.h"

#include "app/LevelScene.h"

namespace KelvoGame::Bubble {

engine::Routine LevelSceneLoader::OnLoadScene(engine::Ref<BaseScene> scene,
                                              std::shared_ptr<SceneSettings> settings) {
    if (!scene) co_return;
    std::vector<BaseGameService*> services;
    if (LevelScene* root = LevelScene::Instance.get())
        for (BaseGameService* service : root->GetComponentsInChildren<BaseGameService>())
            if (service->isActiveAndEnabled()) services.push_back(service);
    co_yield StartRoutine(SetupGameService(scene, std::move(services)));
    co_yield MainMenuSceneLoader::OnLoadScene(scene, std::move(settings));
}

}  // namespace KelvoGame::Bubble
