/*
 * Switches an episode's object on and off by its range trigger and looks its episode data up on
 * request.
 */
#include "ui/levelselect/MapEpisode.h"

#include "app/LevelManager.h"
#include "core/RangeTriggerClient.h"

namespace KelvoGame::Bubble::LevelSelect {

EpisodeInfo* MapEpisode::m_episodeInfo() const {
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    return levels ? levels->GetEpisodeInfo(m_episodeName) : nullptr;
}

void MapEpisode::Awake() {
    m_trigger = GetComponent<RangeTrigger::RangeTriggerClient>();
    // Set in Awake, before Start subscribes, so this first value doesn't reach the handler.
    if (m_trigger) m_trigger->m_isVisible = true;
}

void MapEpisode::Start() {
    if (m_trigger) m_trigger->m_onRangeVisibilityEvent.Subscribe(this, &MapEpisode::OnVisibleChanged);
}

void MapEpisode::OnDestroy() {
    if (m_trigger) m_trigger->m_onRangeVisibilityEvent.Unsubscribe(this, &MapEpisode::OnVisibleChanged);
}

// Also runs while the object is inactive, as it is what switches the object on again; the
// subscription therefore lasts until OnDestroy.
void MapEpisode::OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger) {
    gameObject()->SetActive(trigger.m_isVisible);
}

}  // namespace KelvoGame::Bubble::LevelSelect
