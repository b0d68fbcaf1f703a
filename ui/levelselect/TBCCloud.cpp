/*
 * Shows or hides the cloud object to match its range trigger, from start until destruction.
 */
#include "ui/levelselect/TBCCloud.h"

#include "core/RangeTriggerClient.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::LevelSelect {

void TBCCloud::Start() {
    if (!m_trigger) return;
    m_trigger->m_onRangeVisibilityEvent.Subscribe(this, &TBCCloud::OnVisibleChanged);
    // The event is only a later signal, so the trigger's present state is applied once by hand.
    OnVisibleChanged(*m_trigger);
}

void TBCCloud::OnDestroy() {
    if (m_trigger) m_trigger->m_onRangeVisibilityEvent.Unsubscribe(this, &TBCCloud::OnVisibleChanged);
}

void TBCCloud::OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger) {
    if (engine::GameObject* cloud = m_cloudObject.get()) cloud->SetActive(trigger.m_isVisible);
}

}  // namespace KelvoGame::Bubble::LevelSelect
