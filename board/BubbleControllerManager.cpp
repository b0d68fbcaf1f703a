#include "board/BubbleControllerManager.h"

#include "app/GameApp.h"
#include "board/BubbleController.h"

namespace KelvoGame::Bubble {

void BubbleControllerManager::OnEnable() {
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    StartRoutine(CollectControllers());
}

engine::Routine BubbleControllerManager::CollectControllers() {
    co_yield engine::Wait::Until([this] { return IsKernelLoaded(); });
    for (BubbleController* controller : GetComponentsInChildren<BubbleController>()) {
        _bubbleControllers.emplace_back(controller);
        controller->Init();
    }
}

bool BubbleControllerManager::IsKernelLoaded() const {
    const GameApp* app = FindObjectOfType<GameApp>();
    return app && app->m_isKernelLoaded;
}

}  // namespace KelvoGame::Bubble
