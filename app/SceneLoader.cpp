/*
 * Gives loaders hooks that do nothing unless overridden, and a shared routine that brings up a
 * scene's services. That routine calls Init on every service in priority order before the first
 * SetupAsync starts, then waits for each priority group before going on to the next.
 */
#include "app/SceneLoader.h"

#include <algorithm>

#include "core/CurrentEventManager.h"

namespace KelvoGame::Bubble {

void SceneLoader::Reset() {}

engine::Routine SceneLoader::OnUnLoadScene(engine::Ref<BaseScene>) {
    co_return;
}

engine::Routine SceneLoader::OnLoadScene(engine::Ref<BaseScene>, std::shared_ptr<SceneSettings>) {
    co_return;
}

engine::Routine SceneLoader::SetupGameService(engine::Ref<BaseScene> scene,
                                              std::vector<BaseGameService*> services) {
    // Lower numbers come first; the stable sort keeps services of equal priority in the order the
    // caller gave.
    std::stable_sort(services.begin(), services.end(),
                     [](const BaseGameService* a, const BaseGameService* b) {
                         return a->InitPriority() < b->InitPriority();
                     });
    for (BaseGameService* service : services)
        service->Init(CurrentEventManager::GetInstance());

    std::vector<engine::Ref<BaseGameService>> waiting;
    for (size_t i = 0; i < services.size(); ++i) {
        // The scene may have gone during the wait for the previous group, so it is tested again
        // before the next service is touched.
        if (!scene) co_return;
        waiting.emplace_back(services[i]);
        scene->StartRoutine(services[i]->SetupAsync());
        // With priorities 1, 1, 2 the first service does not end its run, the second does and both
        // are waited for, and only then does the third start.
        const bool runEnds =
            i + 1 == services.size() || services[i + 1]->InitPriority() != services[i]->InitPriority();
        if (!runEnds) continue;
        for (;;) {
            // A service that no longer exists counts as finished; otherwise the loop would wait
            // for it forever.
            std::erase_if(waiting,
                          [](const engine::Ref<BaseGameService>& s) { return !s || s->SetupIsComplete(); });
            if (waiting.empty()) break;
            co_yield engine::Wait::NextFrame;
        }
    }
}

}  // namespace KelvoGame::Bubble
