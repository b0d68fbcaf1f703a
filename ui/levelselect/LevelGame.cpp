#include "ui/levelselect/LevelGame.h"

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/LoadingUIManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "ui/levelselect/LevelSelectUI.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapTriggerManager.h"

namespace KelvoGame::Bubble::LevelSelect {

void LevelGame::Start() {
    FindUI();
}

LevelSelectUI* LevelGame::FindUI() {
    if (!_levelSceneUI) _levelSceneUI = CachedComponent<LevelSelectUI>::Instance();
    return _levelSceneUI.get();
}

engine::Routine LevelGame::StartLevelSceneCoroutine(std::shared_ptr<LevelSceneSettings> sceneSettings) {
    m_sceneSetting = std::move(sceneSettings);
    // Run on the scene loader's object: a scene left in the meantime ends it.
    const engine::Ref<LevelGame> self = this;
    if (LevelSelectUI* ui = FindUI()) co_yield ui->SetupCoroutine();
    if (self) transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

engine::Routine LevelGame::SetupCoroutine() {
    if (MapEpisodeManager* episodes = CachedComponent<MapEpisodeManager>::Instance()) {
        episodes->SetupLevel();
        co_yield engine::Wait::NextFrame;
    }
    if (MapTriggerManager* triggers = CachedComponent<MapTriggerManager>::Instance()) {
        triggers->m_enableTrigger = true;
        co_yield engine::Wait::NextFrame;
    }
    if (LevelSelectUI* ui = FindUI()) co_yield ui->ShowUICoroutine();
}

engine::Routine LevelGame::FinishLevelSceneCoroutine() {
    if (LevelSelectUI* ui = FindUI()) ui->OnLevelSceneQuit();
    co_return;
}

void LevelGame::OnPlayerWantPlayLevelWithSettings(std::shared_ptr<GamPlaySettings> settings) {
    StartRoutine(OnPlayerWantPlayLevelWithSettingsCoroutine(std::move(settings)));
}

engine::Routine LevelGame::OnPlayerWantPlayLevelWithSettingsCoroutine(
    std::shared_ptr<GamPlaySettings> settings) {
    // A second tap in the fade would ask for the play scene twice; the second ask would be refused
    // with an error in the middle of the switch.
    if (m_isStartingLevel || !settings) co_return;
    m_isStartingLevel = true;
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(PlayFadeIn, false);
    co_yield engine::Wait::Seconds(PlayFadeIn);
    if (!settings->m_levelDefinition)
        if (LevelManager* levels = LevelManager::Instance())
            settings->m_levelDefinition = levels->LoadLevel(settings->m_levelName);
    if (LevelSelectUI* ui = FindUI()) ui->CloseUI();
    if (SceneManager* scenes = CachedComponent<SceneManager>::Instance())
        scenes->LoadScene(SceneInfo::Type::GamePlay, std::move(settings), 0.0f);
}

}  // namespace KelvoGame::Bubble::LevelSelect
