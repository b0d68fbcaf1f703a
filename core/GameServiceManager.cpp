#include "core/GameServiceManager.h"

#include <algorithm>
#include <utility>

#include "app/GameApp.h"
#include "core/CachedComponent.h"
#include "core/ServiceGroups.h"
#include "core/event/OnSystemServiceLoadedEvent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

engine::Routine GameServiceManager::StartLoadServices(engine::Ref<Bubble::GameApp> application) {
    if (!application) {
        engine::Log::Error("StartLoadServices: no app");
        co_return;
    }
    Init(application->MainEventDispatcher());
    StartRoutine(PreSetupAsync());
    while (!PreSetupIsComplete())
        co_yield engine::Wait::NextFrame;
    m_gameApplication = application;

    // Inactive objects and disabled components take no part in the start-up.
    std::vector<SystemService*> services = GetComponentsInChildren<SystemService>();
    std::erase_if(services,
                  [this](const SystemService* service) { return service == this || !service->enabled(); });
    co_yield StartRoutine(SetupGameService(std::move(services)));

    CachedData();
    engine::Log::Info("all service is loaded");
}

engine::Routine GameServiceManager::SetupGameService(std::vector<SystemService*> services) {
    if (!EventDispatcher()) {
        engine::Log::Error("SetupGameService: the manager has no bus yet");
        co_return;
    }
    using Groups = ServiceGroups<SystemService>;
    Groups::SortByPriority(services);
    // Every service has its bus before any phase starts, so a pre-set-up may subscribe on it.
    for (SystemService* service : services)
        service->Init(*EventDispatcher());
    std::vector<engine::Ref<SystemService>> sorted(services.begin(), services.end());
    co_yield Groups::Run(this, sorted, &SystemService::PreSetupAsync, &SystemService::PreSetupIsComplete, {});
    co_yield Groups::Run(this, std::move(sorted), &SystemService::SetupAsync, &SystemService::SetupIsComplete,
                         {this, &GameServiceManager::AnnounceLoaded});
}

void GameServiceManager::CachedData() {
    CachedComponent<GameServiceManager>::Instance();
}

void GameServiceManager::AnnounceLoaded(SystemService& service) {
    Publish(Bubble::Event::OnSystemServiceLoadedEvent{&service});
}

}  // namespace KelvoGame
