/*
 * Keeps the list of registered clients and, on each update while enabled, tests them all against
 * one reading of the region.
 */
#include "core/RangeTriggerManager.h"

#include <algorithm>

#include "core/RangeTriggerClient.h"

namespace KelvoGame::RangeTrigger {

void RangeTriggerManager::AddTrigger(RangeTriggerClient* client) {
    m_triggers.emplace_back(client);
}

void RangeTriggerManager::RemoveTrigger(RangeTriggerClient* client) {
    std::erase_if(m_triggers, [client](const engine::Ref<RangeTriggerClient>& t) { return t == client; });
}

void RangeTriggerManager::Update() {
    if (m_enableTrigger) UpdateTrigger();
}

void RangeTriggerManager::UpdateTrigger() {
    const engine::Bounds range = GetVisibleRange();
    // Destroyed clients leave the list here, so they need not call RemoveTrigger.
    std::erase_if(m_triggers, [](const engine::Ref<RangeTriggerClient>& t) { return !t; });
    // By index: a handler may register another client, at the end.
    for (std::size_t i = 0; i < m_triggers.size(); ++i) {
        RangeTriggerClient* client = m_triggers[i].get();
        // A handler run earlier in this pass may have destroyed this client.
        if (!client) continue;
        // With a visible box of 0 to 10 and an invisible box of -2 to 12 on one axis, a region
        // starting at 11 leaves a hidden client hidden and a visible one visible.
        const engine::Bounds& box =
            client->m_isVisible ? client->m_invisibleRangeBounds : client->m_visibleRangeBounds;
        client->TriggerVisibilityEvent(box.Intersects(range));
    }
}

}  // namespace KelvoGame::RangeTrigger
