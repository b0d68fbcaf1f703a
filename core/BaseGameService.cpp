/*
 * Keeps the bus by address without owning it, so the bus must outlive the service.
 */
#include "core/BaseGameService.h"

#include "core/DebugUtils.h"

namespace KelvoGame {

void BaseGameService::Init(KelvoGame::EventDispatcher& e) {
    m_eventDispatcher = &e;
}

engine::Routine BaseGameService::SetupAsync() {
    // Goes through the virtual hook, so an override runs before set-up ends.
    OnFinishSetup();
    co_return;
}

void BaseGameService::OnFinishSetup() {
    m_setupIsComplete = true;
}

KelvoGame::EventDispatcher& BaseGameService::Bus() const {
    DebugUtils::Assert(m_eventDispatcher != nullptr, "the service '" + name() + "' has no bus before Init");
    return *m_eventDispatcher;
}

}  // namespace KelvoGame
