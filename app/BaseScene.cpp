#include "app/BaseScene.h"

#include "app/Definition.h"
#include "app/GameApp.h"
#include "app/LoadingUIManager.h"
#include "core/CurrentEventManager.h"
#include "core/event/OnSceneLoadedEvent.h"
#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace KelvoGame::Bubble {

void BaseScene::OnKernelLoaded() {
    engine::Log::Info("scene wait OnKernelLoaded");
}

void BaseScene::OnFinishSetupScene(const std::shared_ptr<SceneSettings>&) {}

engine::Routine BaseScene::SetupSceneAsync(std::shared_ptr<SceneSettings>) {
    co_return;
}

void BaseScene::OnFinishUnLoadScene() {}

engine::Routine BaseScene::UnLoadSceneAsync() {
    co_return;
}

void BaseScene::OnSceneReady() {
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->HideLoadingUI(0.5f);
}

KelvoGame::EventDispatcher& BaseScene::KernelEventDispatcher() const {
    return CurrentEventManager::GetInstance();
}

void BaseScene::Start() {
    StartRoutine(WaitForKernel());
}

engine::Routine BaseScene::WaitForKernel() {
    // A content scene opened on its own brings the kernel in beside it rather than making a bare app
    // object here, which would have none of the kernel's services.
    if (!engine::Object::FindObjectOfType<GameApp>())
        co_yield engine::World::Current().scenes().LoadSceneAsync(Definition::KernelSceneName,
                                                                  engine::LoadSceneMode::Additive);
    for (;;) {
        if (GameApp::IsKernelLoaded()) {
            OnKernelLoaded();
            Publish(OnSceneLoadedEvent{this});
            co_return;
        }
        co_yield engine::Wait::NextFrame;
    }
}

}  // namespace KelvoGame::Bubble
