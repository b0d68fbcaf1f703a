#include "app/GameApp.h"

#include "core/CurrentEventManager.h"

namespace KelvoGame::Bubble {

KelvoGame::EventDispatcher& GameApp::MainEventDispatcher() const {
    return CurrentEventManager::GetInstance();
}

}  // namespace KelvoGame::Bubble
