/*
 * Opens the start popup for a level and, once its play button is clicked, loads the level into the
 * shared settings and switches to the play scene. The two halves are joined only by the popup's
 * play event: OpenStartGamePopup subscribes StartLevel, which gets all it needs from the popup it
 * is handed.
 */
#include "ui/startgame/LevelStartOpener.h"

#include <memory>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/LoadingUIManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

constexpr float kLoadingFadeIn = 0.25f;

void StartLevel(UIStartGamePopup* popup) {
    popup->CollectPreGameBooster();
    std::shared_ptr<GamPlaySettings> settings = popup->m_gamePlaySettings();
    LevelManager* levels = LevelManager::Instance();
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!settings || !levels || !scenes) return;
    // The definition is read into the settings before the scene change, because the play scene is
    // given this same settings object.
    settings->m_levelDefinition = levels->LoadLevel(settings->m_levelName);
    if (!settings->m_levelDefinition) {
        engine::Log::Error("level ", settings->m_levelName, " does not read");
        return;
    }
    // Without a stored status the settings keep the one they already hold.
    if (const LevelItemStatus* status = levels->GetLevelStatus(settings->m_levelName))
        settings->m_levelStatus = *status;
    // HasInstance is asked first so that Instance is called only when a loading screen exists;
    // without one the scene is still loaded.
    if (LoadingUIManager* loading = LoadingUIManager::HasInstance() ? LoadingUIManager::Instance() : nullptr)
        loading->ShowLoading(kLoadingFadeIn, false);
    scenes->LoadScene(SceneInfo::Type::GamePlay, settings, 0.0f);
}

}  // namespace

bool OpenStartGamePopup(int levelName) {
    LevelManager* levels = LevelManager::Instance();
    // Tried before the popup is pushed, so a level that cannot be loaded leaves the current screen
    // as it is.
    if (!levels || !levels->LoadLevel(levelName)) {
        engine::Log::Warning("level ", levelName, " cannot be played");
        return false;
    }
    UI::UIManager* manager = UI::UIManager::Instance();
    UI::UIPopup* popup = manager ? manager->PushPopup(UI::UIPopupNameType::StartGame, false, false) : nullptr;
    auto* start = popup ? popup->GetComponent<UIStartGamePopup>() : nullptr;
    if (!start) {
        engine::Log::Error("there is no start popup to open level ", levelName);
        return false;
    }
    start->Init(levelName);
    // Subscribed only after Init has given the popup its level, so a click cannot start one that
    // is not set.
    start->m_onPlayButtonClickEvent.Subscribe(&StartLevel);
    return true;
}

}  // namespace KelvoGame::Bubble::GameUI
