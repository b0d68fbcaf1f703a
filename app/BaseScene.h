#pragma once
#include <memory>

#include "app/SceneInfo.h"
#include "app/SceneSettings.h"
#include "core/EventDispatcher.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The root component of every content scene. On its first frame it waits until the kernel is loaded
// (loading the kernel scene beside it when there is no app at all), then announces itself with
// OnSceneLoadedEvent; the scene manager's loader for its kind sets it up from there.
class BaseScene : public engine::Behaviour {
public:
    virtual SceneInfo::Type SceneType() const = 0;
    // The base logs that the scene waited for the kernel.
    virtual void OnKernelLoaded();
    virtual void OnFinishSetupScene(const std::shared_ptr<SceneSettings>& settings);
    virtual engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings);
    virtual void OnFinishUnLoadScene();
    virtual engine::Routine UnLoadSceneAsync();
    // The base hides the loading covers.
    virtual void OnSceneReady();

    // The process-wide bus.
    KelvoGame::EventDispatcher& KernelEventDispatcher() const;
    template <typename TEvent>
    KelvoGame::EventDispatcher::EventCallback<TEvent>& OnEvent() {
        return KernelEventDispatcher().template OnEvent<TEvent>();
    }
    template <typename TEvent>
    void Publish(const TEvent& eventMessage, bool post = false) {
        KernelEventDispatcher().Publish(eventMessage, post, false);
    }

private:
    void Start() override;
    engine::Routine WaitForKernel();
};

}  // namespace KelvoGame::Bubble
