/*
 * Brings the app up in stages. Awake prepares analytics and the attribution service, Start shows
 * the loading cover, and StartLoad then works across several frames: it makes the kernel's objects
 * persistent, waits for the level data, readies the player and the services, and sets
 * m_isKernelLoaded. A failed stage is logged and ends the routine with that flag unset, so the
 * later stages can rely on the earlier ones.
 */
#include "app/GameApp.h"

#include <vector>

#include "app/AdjustEventInfo.h"
#include "app/AppInfo.h"
#include "app/Definition.h"
#include "app/LevelManager.h"
#include "app/LoadingUIManager.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/sdk/AnalyticsService.h"
#include "app/sdk/AttributionService.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/LevelData.h"
#include "core/CurrentEventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEvent.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

KelvoGame::EventDispatcher& GameApp::MainEventDispatcher() const {
    return CurrentEventManager::GetInstance();
}

void GameApp::Awake() {
    using SdkSupportNS::AttributionService;
    s_running = this;
    Analytics::AnalyticsService::Initialize();
    // Passing true includes inactive children, which matters because the service's object is
    // activated only at the end of this method.
    auto* attribution = GetComponentInChildren<AttributionService>(true);
    if (!attribution) {
        engine::Log::Warning("GameApp: no attribution service among the app's children");
        return;
    }
    const AppInfo& info = AppInfo::Instance();
    attribution->m_logLevel =
        info.m_isDebug ? AttributionService::LogLevel::Verbose : AttributionService::LogLevel::Info;
    attribution->m_appToken = info.GetAdjustId();
    attribution->m_environment = info.m_isDebug ? AttributionService::Environment::Sandbox
                                                : AttributionService::Environment::Production;
    // Activation comes last, so a service that wakes up here finds its token, log level and
    // environment already filled in.
    attribution->gameObject()->SetActive(true);
}

void GameApp::Start() {
    if (auto* front = SdkSupportNS::SdkSupportManager::Instance())
        front->SendAdjustEvent(AdjustEventInfo::Instance().m_android_Event_Init_Loading);
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(0.0f, true);
    if (!m_isKernelLoaded) StartRoutine(StartLoad());
}

engine::Routine GameApp::StartLoad() {
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    // Scene objects hear the pointer through the event system, never from the cameras directly.
    for (engine::Camera* camera : engine::Camera::allCameras())
        camera->SetEventMask(0);
    // Counted before DetachKernel, which may unload the kernel scene; the same number decides at
    // the end whether the main menu is opened.
    const int sceneCount = engine::World::Current().scenes().sceneCount();
    DetachKernel(sceneCount);
    co_yield engine::Wait::NextFrame;

    ResourceManager::Instance()->Init();
    LevelManager* levels = LevelManager::Instance();
    while (levels && !levels->m_levelInfoIsLoaded) {
        // Tested inside the wait, since after a failed read the loaded flag alone would keep this
        // loop waiting forever.
        if (levels->m_levelInfoFailed) {
            StopStartUp("the level header could not be read");
            co_return;
        }
        co_yield engine::Wait::NextFrame;
    }
    if (!levels) {
        StopStartUp("no level manager");
        co_return;
    }
    // This has to follow the wait above, because unlocking walks the loaded level list.
    if (AppInfo::Instance().m_isDebug) UnlockAllLevel();
    Player::Instance()->Init();
    m_servicesContainer = FindObjectOfTypeInCache<GameServiceManager>();
    if (!m_servicesContainer) {
        StopStartUp("no service manager in the kernel scene");
        co_return;
    }
    // Yielding on the started routine holds back everything below until the services have finished
    // loading.
    co_yield StartRoutine(m_servicesContainer->StartLoadServices(this));

    PrewarmRowPool();
    co_yield engine::Wait::NextFrame;

    GameDataManager::Instance()->SetBool(GameDataManager::Keys::OpenMode, false);
    // m_isKernelLoaded is still false while this call runs; it is set just after.
    GameEvent::OnKernelLoaded();
    m_isKernelLoaded = true;
    engine::Log::Info("kernel is loaded, sceneCount = ", sceneCount);
    engine::Log::Info("persistentDataPath =", engine::DataFolder::Path().string());
    Player::Instance()->ConsumeUnusedGameItems();
    // A single scene means the kernel was opened on its own, so the main menu follows. A content
    // scene that was already open beside it stays in front instead.
    if (sceneCount != 1) co_return;
    co_yield engine::Wait::Seconds(DefaultSceneDelay);

    gameObject()->BroadcastMessage("ShowDefaultScene");
}

// Logs and sets the failure flag but cannot end the routine; the caller must co_return right after
// it.
void GameApp::StopStartUp(const char* reason) {
    engine::Log::Error("GameApp: ", reason, "; start-up stops here");
    m_hasStartFailed = true;
}

void GameApp::DetachKernel(int sceneCount) {
    engine::SceneRegistry& scenes = engine::World::Current().scenes();
    engine::Scene kernel = scenes.GetSceneByName(Definition::KernelSceneName);
    if (!kernel.IsValid()) return;
    for (engine::GameObject* root : kernel.GetRootGameObjects())
        scenes.DontDestroyOnLoad(*root);
    // The roots have been moved out by now, so unloading does not take them along. As the only
    // scene, the kernel stays loaded.
    if (sceneCount > 1) scenes.UnloadSceneAsync(kernel);
}

void GameApp::PrewarmRowPool() {
    auto& pool = LevelData::Instance().gridList().RowPool();
    std::vector<GridList<GridSpaceDef*>::Row*> rows;
    rows.reserve(PrewarmRowCount);
    // All rows are taken before one is given back. Releasing each at once would let the pool hand
    // out the same row every time, leaving one row ready instead of PrewarmRowCount.
    for (int i = 0; i < PrewarmRowCount; ++i)
        rows.push_back(pool.Get());
    for (auto* row : rows)
        pool.Release(row);
}

void GameApp::UnlockAllLevel() {
    LevelManager* levels = LevelManager::Instance();
    // An empty list has no last level to look up below.
    if (!levels || levels->m_levelItemInfoList.empty()) return;
    const int lastLevel = levels->GetLastLevelName();
    // The last level's episode serves as the upper bound, so both loops expect names that run from
    // 1 without gaps.
    const int lastEpisode = levels->GetlevelInfo(lastLevel)->m_definition.m_episodeName;
    for (int episode = 1; episode <= lastEpisode; ++episode)
        levels->UnLockEpisode(episode, 0.0f, 0);
    for (int level = 1; level <= lastLevel; ++level)
        levels->UnLockLevel(level, 0);
}

}  // namespace KelvoGame::Bubble
