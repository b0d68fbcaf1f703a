/*
 * Plays a list of actions through one routine, using m_runningActionIndex both as the position and
 * as the busy mark, with -1 for idle. Actions are added first, then RunActions starts the routine;
 * Reset returns to an empty, idle runner and drops the complete event.
 */
#include "ui/seqaction/SequenceActionManager.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "ui/seqaction/BaseSequenceAction.h"

namespace KelvoGame::SeqAction {

BaseSequenceAction* SequenceActionManager::RunningAction() const {
    if (m_runningActionIndex < 0 || m_runningActionIndex >= static_cast<int>(_actionList.size()))
        return nullptr;
    return _actionList[m_runningActionIndex].get();
}

void SequenceActionManager::AddAction(std::shared_ptr<BaseSequenceAction> action) {
    // Nothing here clears m_isInit, so a used action stays refused even after Reset; a repeat
    // needs a new object.
    if (!action || action->m_isInit ||
        std::find(_actionList.begin(), _actionList.end(), action) != _actionList.end()) {
        engine::Log::Error("error");
        return;
    }
    action->Init(this);
    _actionList.push_back(std::move(action));
}

void SequenceActionManager::RunActions() {
    if (m_runningActionIndex != -1) return;
    StartRoutine(Run());
}

void SequenceActionManager::Reset() {
    // The routine is stopped first, so that it does not go on over the emptied list.
    StopAllRoutines();
    m_eventOnComplete = nullptr;
    m_runningActionIndex = -1;
    _actionList.clear();
}

engine::Routine SequenceActionManager::Run() {
    // The size is read again on each turn, so an action added during the run is still played.
    for (int index = 0; index < static_cast<int>(_actionList.size()); ++index) {
        m_runningActionIndex = index;
        // Held here: the list may be reset while the action runs.
        const std::shared_ptr<BaseSequenceAction> action = _actionList[index];
        // Hands control to the action's own routine; the loop goes on when that one has ended.
        co_yield action->RunWraper();
    }
    if (m_eventOnComplete) m_eventOnComplete();
    m_runningActionIndex = -1;
}

}  // namespace KelvoGame::SeqAction
