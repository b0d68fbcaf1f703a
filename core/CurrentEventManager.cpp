/*
 * Holds the shared bus as a bare pointer, filled by the first GetInstance call.
 */
#include "core/CurrentEventManager.h"

namespace KelvoGame {

EventDispatcher* CurrentEventManager::_instance = nullptr;

EventDispatcher& CurrentEventManager::GetInstance() {
    if (!_instance) _instance = new EventDispatcher();
    return *_instance;
}

}  // namespace KelvoGame
