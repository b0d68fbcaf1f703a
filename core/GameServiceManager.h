#pragma once
#include <vector>

#include "core/SystemService.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

namespace Bubble {
class GameApp;
}

// Starts the kernel's system services when the app starts: every service gets the shared bus, then
// all pre-set-ups run and after them all set-ups, each phase in groups of equal priority from the
// lowest up, a group waited for frame by frame until each of its services reports finished. The
// manager is a system service itself, on the kernel's service object above the others; it runs only
// its own pre-set-up, never its own set-up.
class GameServiceManager : public SystemService {
public:
    // Starts every enabled system service on the active objects from the manager's object down and
    // ends when all of them are set up. Run once per run by the app's start sequence, hosted by the
    // manager.
    engine::Routine StartLoadServices(engine::Ref<Bubble::GameApp> application);
    // The two phases over `services`, sorted by priority first; announces each finished set-up with
    // OnSystemServiceLoadedEvent on the manager's bus. An empty list ends at once.
    engine::Routine SetupGameService(std::vector<SystemService*> services);
    // Fills the cached lookups of the kernel's services once, so later lookups are cheap.
    void CachedData();

    // The app that started the services; null until its start-up has passed the manager's own
    // pre-set-up.
    Bubble::GameApp* GameApplication() const { return m_gameApplication.get(); }

private:
    void AnnounceLoaded(SystemService& service);

    engine::Ref<Bubble::GameApp> m_gameApplication;
};

}  // namespace KelvoGame
