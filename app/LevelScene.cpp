#include "app/LevelScene.h"

#include "app/LoadingUIManager.h"

namespace KelvoGame::Bubble {

void LevelScene::Awake() {
    Instance = this;
}

engine::Routine LevelScene::SetupSceneAsync(std::shared_ptr<SceneSettings> settings) {
    m_sceneSetting = std::dynamic_pointer_cast<LevelSceneSettings>(settings);
    co_return;
}

void LevelScene::OnSceneReady() {
    m_isReady = true;
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->HideLoadingUI(0.0f);
}

}  // namespace KelvoGame::Bubble
