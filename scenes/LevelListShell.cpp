#include "scenes/LevelListShell.h"

#include <memory>
#include <string>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/LevelScene.h"
#include "app/LoadingUIManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "scenes/ShellButton.h"

namespace KelvoGame::Bubble {

void LevelListShell::Update() {
    if (m_isBuilt || !LevelScene::Instance || !LevelScene::Instance->IsReady()) return;
    m_isBuilt = true;
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    int shown = 0;
    for (const LevelItemInfo& level : levels->m_levelItemInfoList) {
        if (!level.m_status.m_isUnlocked || shown == MaxShownLevels) continue;
        const int name = level.m_levelName;
        const engine::Vector3 position{0.0f, 4.0f - RowSpacing * static_cast<float>(shown), 0.0f};
        ShellButton::Create(
            "Level " + std::to_string(name), position, [this, name] { PlayLevel(name); }, transform());
        ++shown;
    }
}

bool LevelListShell::PlayLevel(int levelName) {
    LevelManager* levels = LevelManager::Instance();
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    const LevelItemStatus* status = levels ? levels->GetLevelStatus(levelName) : nullptr;
    if (!scenes || !status || !status->m_isUnlocked) {
        engine::Log::Warning("LevelListShell: level ", levelName, " cannot be played");
        return false;
    }
    auto settings = std::make_shared<GamPlaySettings>();
    settings->m_levelName = levelName;
    settings->m_levelDefinition = levels->LoadLevel(levelName);
    if (!settings->m_levelDefinition) {
        engine::Log::Error("LevelListShell: level ", levelName, " does not read");
        return false;
    }
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(0.25f, false);
    scenes->LoadScene(SceneInfo::Type::GamePlay, std::move(settings), 0.0f);
    return true;
}

}  // namespace KelvoGame::Bubble
