/*
 * Runs the level select's scene sequences as coroutines that hand over to the screen found by
 * FindUI: first the settings are stored and the screen set up, later the map is prepared and the
 * screen opened.
 */
#include "ui/levelselect/LevelGame.h"

#include "app/LevelSceneSettings.h"
#include "core/CachedComponent.h"
#include "ui/levelselect/LevelSelectUI.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapTriggerManager.h"

namespace KelvoGame::Bubble::LevelSelect {

void LevelGame::Start() {
    FindUI();
}

LevelSelectUI* LevelGame::FindUI() {
    // Searched again only while the reference is empty, so the coroutines do not depend on Start
    // having run.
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
    // Without a map, both blocks and their one-frame waits are skipped and the screen opens
    // directly.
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

}  // namespace KelvoGame::Bubble::LevelSelect
