/*
 * Drives one action as a routine, with subclasses supplying the work in OnUpdate and ending it
 * through m_isComplete. The start and complete events fire from the base hooks, so an override
 * must call the base version to keep them.
 */
#include "ui/seqaction/BaseSequenceAction.h"

#include "engine/runtime/Time.h"
#include "ui/seqaction/SequenceActionManager.h"

namespace KelvoGame::SeqAction {

// Resets the limits, so a time-out or a cleared m_isSkipable must be set after the action is added
// to a runner.
void BaseSequenceAction::Init(SequenceActionManager* manager) {
    m_actionManager = manager;
    m_isInit = true;
    _isSkipRequest = false;
    m_timeOutDuration = 0.0f;
    m_elapsedTime = 0.0f;
    m_isSkipable = true;
}

void BaseSequenceAction::OnStart() {
    if (m_eventOnStart) m_eventOnStart();
}

void BaseSequenceAction::OnComplete() {
    if (m_eventOnComplete) m_eventOnComplete();
}

engine::Routine BaseSequenceAction::RunWraper() {
    OnStart();
    while (!m_isComplete && !_isSkipRequest) {
        const float dt = engine::Time::deltaTime();
        OnUpdate(dt);
        m_elapsedTime += dt;
        if (m_timeOutDuration != 0.0f && m_elapsedTime > m_timeOutDuration) {
            m_isComplete = true;
            break;
        }
        co_yield engine::Wait::NextFrame;
    }
    // With a limit of 3 s and work done after 1.2 s, this waits the other 1.8 s.
    if (!_isSkipRequest && m_timeOutDuration > 0.0f && m_elapsedTime < m_timeOutDuration)
        co_yield engine::Wait::Seconds(m_timeOutDuration - m_elapsedTime);
    OnComplete();
}

}  // namespace KelvoGame::SeqAction
