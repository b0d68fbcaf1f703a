/*
 * Switches between content scenes in two halves joined by an event. LoadSceneCoroutine waits out
 * the fade, checks the request, notes the expected kind and its settings, unloads the current
 * scene and starts loading the next. When a scene announces itself, OnSceneLoadedCoroutine
 * compares it with the noted kind and passes the settings to the matching loader. PreSetupAsync
 * must have run first, since it fills the loader table and subscribes to the event.
 */
#include "app/SceneManager.h"

#include <vector>

#include "app/LoadingUIManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace KelvoGame::Bubble {

namespace {
int Number(SceneInfo::Type type) {
    return static_cast<int>(type);
}
}  // namespace

void SceneManager::LoadScene(SceneInfo::Type n, std::shared_ptr<SceneSettings> settings,
                             float fadeInDuration) {
    // A duration of exactly 0 means no overlay; the coroutine makes the same test and then waits
    // one frame instead of the fade.
    if (fadeInDuration != 0.0f)
        if (LoadingUIManager* loading = LoadingUIManager::Instance())
            loading->ShowLoading(fadeInDuration, false);
    StartRoutine(LoadSceneCoroutine(n, std::move(settings), fadeInDuration));
}

SceneLoader* SceneManager::LoaderOf(SceneInfo::Type type) const {
    auto found = m_sceneLoaders.find(type);
    return found == m_sceneLoaders.end() ? nullptr : found->second.get();
}

engine::Routine SceneManager::PreSetupAsync() {
    m_currentScene = nullptr;
    m_loadingSceneType = SceneInfo::Type::None;
    m_sceneLoaders.clear();
    if (loaderHolder) {
        for (SceneLoader* loader : loaderHolder->GetComponents<SceneLoader>()) {
            // emplace leaves an existing entry alone, so the first loader found for a kind is the
            // one used.
            if (!m_sceneLoaders.emplace(loader->type(), loader).second)
                engine::Log::Error("SceneManager: a second loader for scene type ", Number(loader->type()),
                                   " is ignored");
        }
    } else {
        engine::Log::Error("SceneManager: no loader holder; no scene can be switched to");
    }
    // The flag keeps a repeated pre-setup from subscribing twice, which would start the arrival
    // routine twice per scene.
    if (!m_subscribed) {
        EventDispatcher()->Subscribe(this, &SceneManager::OnSceneLoaded);
        m_subscribed = true;
    }
    OnFinishPreSetup();
    co_return;
}

void SceneManager::OnDestroy() {
    if (m_subscribed && EventDispatcher()) EventDispatcher()->Unsubscribe(this, &SceneManager::OnSceneLoaded);
    m_subscribed = false;
}

void SceneManager::OnSceneLoaded(const OnSceneLoadedEvent& e) {
    if (e.scene) StartRoutine(OnSceneLoadedCoroutine(e.scene));
}

engine::Routine SceneManager::LoadSceneCoroutine(SceneInfo::Type n, std::shared_ptr<SceneSettings> settings,
                                                 float fadeInDuration) {
    if (fadeInDuration != 0.0f)
        co_yield engine::Wait::Seconds(fadeInDuration);
    else
        co_yield engine::Wait::NextFrame;
    // Tested after the wait, not in LoadScene, because another switch may have begun during the
    // fade.
    if (IsInSceneTransition()) {
        engine::Log::Error("scene is in transition");
        co_return;
    }
    const char* name = SceneInfo::SceneTypeToName(n);
    if (!name) {
        engine::Log::Error("invalid scene type");
        co_return;
    }
    // All refusals come before any state changes, so a refused request leaves the current scene
    // and the noted kind as they were.
    if (!LoaderOf(n) || !engine::World::Current().scenes().IsRegistered(name)) {
        engine::Log::Error("SceneManager: no loader or no scene for scene type ", Number(n), " (", name,
                           "); the switch is refused");
        co_return;
    }
    // Noted before the unload and the load, because the arriving scene is compared with this
    // value.
    m_loadingSceneType = n;
    m_loadingSceneSettings = std::move(settings);
    if (m_currentScene) {
        // Yielding on the routine lets the old scene's loader finish its clean-up before the
        // single-mode load replaces that scene.
        if (SceneLoader* loader = LoaderOf(m_currentScene->SceneType()))
            co_yield StartRoutine(loader->OnUnLoadScene(m_currentScene));
        m_currentScene = nullptr;
    }
    engine::Log::Info("LoadLevel with Single ", name);
    co_yield engine::World::Current().scenes().LoadSceneAsync(name, engine::LoadSceneMode::Single);
    EventDispatcher()->DumpAboveBuilt(name);
}

engine::Routine SceneManager::OnSceneLoadedCoroutine(engine::Ref<BaseScene> scene) {
    co_yield engine::Wait::NextFrame;
    // The scene may have been destroyed during the frame just waited.
    if (!scene) co_return;
    const SceneInfo::Type announced = scene->SceneType();
    // A scene that announces itself while no switch is under way is adopted with its own kind, so
    // the comparison below passes.
    if (m_loadingSceneType == SceneInfo::Type::None) m_loadingSceneType = announced;
    if (announced != m_loadingSceneType) {
        engine::Log::Error("fatal error: scene type ", Number(announced), " announced while scene type ",
                           Number(m_loadingSceneType), " was loading; the switch is dropped");
        LeaveTransition();
        co_return;
    }
    SceneLoader* loader = LoaderOf(m_loadingSceneType);
    if (!loader) {
        engine::Log::Error("SceneManager: no loader for the announced scene type ", Number(announced));
        LeaveTransition();
        co_return;
    }
    // Taken into a local first, since the members are cleared before the loader's routine receives
    // the settings.
    std::shared_ptr<SceneSettings> settings = std::move(m_loadingSceneSettings);
    m_currentScene = scene;
    loader->Reset();
    // Cleared before OnLoadScene starts, so a scene announced while that routine runs is judged by
    // its own kind, not against this finished switch.
    m_loadingSceneType = SceneInfo::Type::None;
    m_loadingSceneSettings = nullptr;
    co_yield StartRoutine(loader->OnLoadScene(m_currentScene, std::move(settings)));
    // The load routine can span many frames, so the scene is tested again before it is told that
    // it is ready.
    if (m_currentScene) m_currentScene->OnSceneReady();
}

void SceneManager::LeaveTransition() {
    // Forgetting the expected kind lets the next announced scene be accepted whatever its kind;
    // the dropped switch's settings go too, so they cannot reach another scene.
    m_loadingSceneType = SceneInfo::Type::None;
    m_loadingSceneSettings = nullptr;
    // The player would otherwise look at the overlay until the next switch.
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->HideLoadingUI(0.5f);
}

}  // namespace KelvoGame::Bubble
