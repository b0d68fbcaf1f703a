/*
 * Runs a sequence's coroutine as a task and forwards the task's start and finish to virtual hooks;
 * the finish hook raises m_onCutSceneFinishEvent for listeners.
 */
#include "rules/logic/BaseGameLogic.h"

#include "board/GameLevel.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble::Play {

void BaseGameLogic::OnEnable() {
    // Later enables must not subscribe the two handlers again, or one finish would be raised
    // twice.
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void BaseGameLogic::OnFirstEnable() {
    m_taskState.OnStartEvent.Subscribe(this, &BaseGameLogic::OnStart);
    m_taskState.OnFinishedEvent.Subscribe(this, &BaseGameLogic::OnFinish);
    m_gameLevel = CachedComponent<GameLevel>::Instance();
}

void BaseGameLogic::OnDestroy() {
    m_taskState.OnStartEvent.Unsubscribe(this, &BaseGameLogic::OnStart);
    m_taskState.OnFinishedEvent.Unsubscribe(this, &BaseGameLogic::OnFinish);
}

void BaseGameLogic::StartLogic(const Args* args) {
    // A copy, so the caller's map may go away while the steps run.
    m_args = args ? std::optional<Args>(*args) : std::nullopt;
    m_taskState.SetCoroutine(LogicCoroutine());
    m_taskState.Start();
}

engine::Routine BaseGameLogic::LogicCoroutine() {
    co_return;
}

void BaseGameLogic::OnFinish(bool) {
    m_onCutSceneFinishEvent.Raise(this);
}

}  // namespace KelvoGame::Bubble::Play
