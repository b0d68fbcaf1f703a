/*
 * Registers the client with the scene's manager at start, and turns the overlap result passed in
 * on each test into an event raised only when the state changes.
 */
#include "core/RangeTriggerClient.h"

#include "core/CachedComponent.h"
#include "core/RangeTriggerManager.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::RangeTrigger {

void RangeTriggerClient::TriggerVisibilityEvent(bool isVisible) {
    if (isVisible == m_isVisible) return;
    // Stored before the event, so handlers read the new state from the client.
    m_isVisible = isVisible;
    m_onRangeVisibilityEvent.Raise(*this);
}

void RangeTriggerClient::Start() {
    RangeTriggerManager* manager = CachedComponent<RangeTriggerManager>::Instance();
    if (!manager) {
        engine::Log::Warning("RangeTriggerClient: no RangeTriggerManager in the scene for '", name(),
                             "'; its visibility never changes");
        return;
    }
    manager->AddTrigger(this);
}

}  // namespace KelvoGame::RangeTrigger
