#pragma once
#include "core/EventDispatcher.h"
#include "core/Singleton.h"

namespace KelvoGame::Bubble {

// The app object on a root of the kernel scene.
class GameApp : public Singleton<GameApp> {
public:
    // The process-wide bus.
    KelvoGame::EventDispatcher& MainEventDispatcher() const;
};

}  // namespace KelvoGame::Bubble
