/*
 * Tracks a goal's counts and turns them into a completion event. The first enable subscribes to
 * the game start and only destruction unsubscribes, so a disabled goal still hears a restart. Each
 * game start clears the acquired flag, which lets OnTargetAcquired complete the goal again.
 */
#include "goals/BaseGameTarget.h"

#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"

namespace KelvoGame::Bubble::Play {

void BaseGameTarget::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void BaseGameTarget::OnDestroy() {
    OnTargetDestroy();
}

void BaseGameTarget::OnFirstEnable() {
    CurrentEventManager::Subscribe(this, &BaseGameTarget::OnGameStart);
}

void BaseGameTarget::OnTargetDestroy() {
    CurrentEventManager::Unsubscribe(this, &BaseGameTarget::OnGameStart);
}

void BaseGameTarget::OnGameStart(const Event::OnGameStartEvent&) {
    ++_gameStartCount;
    SetIsTargetAcquired(false);
}

void BaseGameTarget::SetMaxCollectionCount(int count) {
    _maxCollectionCount = count;
    m_onMaxCollectionCountChangeEvent.Raise(count);
}

void BaseGameTarget::SetCurCollectionCount(int count) {
    _curCollectionCount = count;
    m_onCurCollectionCountChangeEvent.Raise(count);
}

void BaseGameTarget::DecreaseTargetIsOnGoing() {
    if (_targetIsOnGoingNum > 0) --_targetIsOnGoingNum;
}

void BaseGameTarget::SetupTarget() {
    // Units still under way from the game before belong to no goal of this one; kept, they would hold
    // the turret and the out-of-ammo check for ever.
    _targetIsOnGoingNum = 0;
    GameEvent::OnGameTargetSetup(this);
}

void BaseGameTarget::CheckConditionCompleted() {
    // The required count has to be set before this check: with both counts still at 0, 0 >= 0
    // completes the goal.
    if (_curCollectionCount >= _maxCollectionCount) OnTargetAcquired();
}

void BaseGameTarget::OnTargetAcquired() {
    if (m_isTargetAcquired()) return;
    // Set before the event is raised, so a listener that checks the condition again does not
    // complete the goal twice.
    SetIsTargetAcquired(true);
    m_onTargetCompleteEvent.Raise();
}

}  // namespace KelvoGame::Bubble::Play
