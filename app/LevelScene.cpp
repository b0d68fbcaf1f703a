#include "app/LevelScene.h"

#include "ui/levelselect/LevelGame.h"

namespace KelvoGame::Bubble {

void LevelScene::Awake() {
    Instance = this;
}

// Run on the scene loader's object; the controller's own sequences stop with the scene.
engine::Routine LevelScene::SetupSceneAsync(std::shared_ptr<SceneSettings> settings) {
    m_sceneSetting = std::dynamic_pointer_cast<LevelSceneSettings>(settings);
    if (LevelSelect::LevelGame* game = levelGame.get())
        co_yield game->StartLevelSceneCoroutine(m_sceneSetting);
}

engine::Routine LevelScene::UnLoadSceneAsync() {
    if (LevelSelect::LevelGame* game = levelGame.get()) co_yield game->FinishLevelSceneCoroutine();
}

void LevelScene::OnSceneReady() {
    if (LevelSelect::LevelGame* game = levelGame.get()) game->StartRoutine(game->SetupCoroutine());
}

}  // namespace KelvoGame::Bubble
