#pragma once
#include "core/CachedComponent.h"
#include "core/EventDispatcher.h"
#include "core/GameServiceManager.h"
#include "core/Singleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The app object on a root of the kernel scene. When it is made it starts the analytics and the
// attribution services (the latter's component waits inactive among its children). On its first
// frame it sends the launch attribution event, puts up the start logo and
// starts the kernel: catalogues, level states, player, the system services, a warm row pool; then,
// when the kernel scene was the only one, the default scene half a second later.
class GameApp : public Singleton<GameApp> {
public:
    static constexpr int PrewarmRowCount = 500;
    static constexpr float DefaultSceneDelay = 0.5f;
    static constexpr int TargetFrameRate = 60;

    bool m_isKernelLoaded = false;  // set once the kernel's last start-up step is done; never reset
    // Set when the start-up stopped for good (no level header, no level or service manager): the game
    // cannot go on, and the desktop app ends with a failure status.
    bool m_hasStartFailed = false;
    engine::Ref<GameServiceManager> m_servicesContainer;  // set during start-up

    // The process-wide bus.
    KelvoGame::EventDispatcher& MainEventDispatcher() const;

    // Whether the running app has finished loading the kernel; cheap enough for a wait polled every frame.
    static bool IsKernelLoaded() { return s_running && s_running->m_isKernelLoaded; }

    template <typename T>
    static T* FindObjectOfTypeInCache() {
        return CachedComponent<T>::Instance();
    }

    // Debug builds: opens every episode and every level the unlock rules allow without coins.
    static void UnlockAllLevel();

private:
    // Starts the analytics and attribution services.
    void Awake() override;
    void Start() override;
    engine::Routine StartLoad();
    void StopStartUp(const char* reason);
    // Makes the kernel's roots outlive scene switches, and drops the emptied kernel scene when
    // another scene was opened beside it.
    void DetachKernel(int sceneCount);
    static void PrewarmRowPool();

    static inline engine::Ref<GameApp> s_running;  // the app made last; null once it is gone
};

}  // namespace KelvoGame::Bubble
