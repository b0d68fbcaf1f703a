#pragma once
#include <map>
#include <memory>

#include "app/BaseScene.h"
#include "app/SceneInfo.h"
#include "app/SceneLoader.h"
#include "app/SceneSettings.h"
#include "core/SystemService.h"
#include "core/event/OnSceneLoadedEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// Switches the one loaded content scene, through the loader of each scene kind on `loaderHolder`.
// A switch is in transition from its checks until the new scene has announced itself.
class SceneManager : public SystemService {
public:
    engine::Ref<engine::GameObject> loaderHolder;  // set in the kernel scene

    // Asks for a switch and returns at once; the checks run after the fade-in (or a frame).
    void LoadScene(SceneInfo::Type n, std::shared_ptr<SceneSettings> settings = nullptr,
                   float fadeInDuration = 0.0f);
    bool IsInSceneTransition() const { return m_loadingSceneType != SceneInfo::Type::None; }
    BaseScene* CurrentScene() const { return m_currentScene.get(); }
    // Null when no loader serves that kind.
    SceneLoader* LoaderOf(SceneInfo::Type type) const;

    engine::Routine PreSetupAsync() override;
    void OnSceneLoaded(const OnSceneLoadedEvent& e);

private:
    void OnDestroy() override;
    engine::Routine LoadSceneCoroutine(SceneInfo::Type n, std::shared_ptr<SceneSettings> settings,
                                       float fadeInDuration);
    engine::Routine OnSceneLoadedCoroutine(engine::Ref<BaseScene> scene);
    // Gives up the pending switch after a failure, so that later switches are not refused.
    void LeaveTransition();

    std::map<SceneInfo::Type, engine::Ref<SceneLoader>> m_sceneLoaders;
    engine::Ref<BaseScene> m_currentScene;
    SceneInfo::Type m_loadingSceneType = SceneInfo::Type::None;
    std::shared_ptr<SceneSettings> m_loadingSceneSettings;
    bool m_subscribed = false;
};

}  // namespace KelvoGame::Bubble
