/*
 * Collects the child controllers in a routine started by the first enable, so the list stays empty
 * until the kernel has loaded.
 */
#include "board/BubbleControllerManager.h"

#include "app/GameApp.h"
#include "board/BubbleController.h"

namespace KelvoGame::Bubble {

void BubbleControllerManager::OnEnable() {
    // A later enable would otherwise append every controller a second time.
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    StartRoutine(CollectControllers());
}

engine::Routine BubbleControllerManager::CollectControllers() {
    co_yield engine::Wait::Until([] { return GameApp::IsKernelLoaded(); });
    for (BubbleController* controller : GetComponentsInChildren<BubbleController>()) {
        _bubbleControllers.emplace_back(controller);
        controller->Init();
    }
}

}  // namespace KelvoGame::Bubble
