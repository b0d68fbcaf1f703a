/*
 * Waits, frame by frame, for the level select to be ready, then builds its column of buttons once;
 * each button leads to PlayLevel.
 */
#include "scenes/LevelListShell.h"

#include <string>

#include "app/LevelManager.h"
#include "app/LevelScene.h"
#include "engine/runtime/Log.h"
#include "scenes/ShellButton.h"
#include "ui/startgame/LevelStartOpener.h"

namespace KelvoGame::Bubble {

void LevelListShell::Update() {
    if (m_isBuilt || !LevelScene::Instance || !LevelScene::Instance->IsReady()) return;
    m_isBuilt = true;
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    int shown = 0;
    for (const LevelItemInfo& level : levels->m_levelItemInfoList) {
        // Locked levels use up no row. Rows go down from y 4 in steps of 0.8, so the tenth and
        // last stands at -3.2.
        if (!level.m_status.m_isUnlocked || shown == MaxShownLevels) continue;
        const int name = level.m_levelName;
        const engine::Vector3 position{0.0f, 4.0f - RowSpacing * static_cast<float>(shown), 0.0f};
        ShellButton::Create(
            "Level " + std::to_string(name), position, [this, name] { PlayLevel(name); }, transform());
        ++shown;
    }
}

// Checks the level again at the tap, so a call from elsewhere with a locked or unknown level is
// also turned down.
bool LevelListShell::PlayLevel(int levelName) {
    LevelManager* levels = LevelManager::Instance();
    const LevelItemStatus* status = levels ? levels->GetLevelStatus(levelName) : nullptr;
    if (!status || !status->m_isUnlocked) {
        engine::Log::Warning("LevelListShell: level ", levelName, " cannot be played");
        return false;
    }
    return GameUI::OpenStartGamePopup(levelName);
}

}  // namespace KelvoGame::Bubble
