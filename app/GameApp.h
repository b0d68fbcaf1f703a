#pragma once
#include "core/EventDispatcher.h"
#include "core/Singleton.h"

namespace KelvoGame::Bubble {

// The app object on a root of the kernel scene.
class GameApp : public Singleton<GameApp> {
public:
    // Set once the kernel's start-up has finished; never cleared. For now set by whoever plays the app's
    // start-up, which arrives with the app shell.
    bool m_isKernelLoaded = false;

    // The process-wide bus.
    KelvoGame::EventDispatcher& MainEventDispatcher() const;
};

}  // namespace KelvoGame::Bubble
