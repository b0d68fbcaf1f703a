#pragma once
#include "board/TargetType.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play::Event {
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

// The level's goal: how many units the level needs, how many are reached, how many are on their way, and
// one completion per game. The game mode creates it, sets it up at every game start and wins the level on
// its completion; nothing else wins a level.
class BaseGameTarget : public engine::Behaviour {
public:
    engine::Event<> m_onTargetCompleteEvent;
    engine::Event<int> m_onMaxCollectionCountChangeEvent;  // the new required count
    engine::Event<int> m_onCurCollectionCountChangeEvent;  // the new current count

    virtual TargetType m_type() const = 0;
    virtual bool m_isTargetAcquired() const { return _isTargetAcquired; }
    virtual void SetIsTargetAcquired(bool acquired) { _isTargetAcquired = acquired; }

    // Units freed and still under way to the goal (an animal flying to the HUD, say).
    int m_targetIsOnGoingNum() const { return _targetIsOnGoingNum; }
    int m_maxCollectionCount() const { return _maxCollectionCount; }
    int m_curCollectionCount() const { return _curCollectionCount; }
    // Counts the game starts, restarts included: a unit freed in one game tells by it whether it
    // arrives in the same game.
    int m_gameStartCount() const { return _gameStartCount; }

    // Both raise their change event, also for an unchanged value.
    void SetMaxCollectionCount(int count);
    void SetCurCollectionCount(int count);

    void IncreateTargetIsOnGoing() { ++_targetIsOnGoingNum; }
    // Never below 0: a unit of a game that was restarted under it may still arrive.
    void DecreaseTargetIsOnGoing();

    // The units the goal still needs; the hit goal counts down, so it overrides this.
    virtual int RemainingCount() const { return _maxCollectionCount - _curCollectionCount; }
    // The turret's rule: no further shot while the units under way already cover what is missing. A goal
    // with nothing under way never holds the turret, whatever its counts say.
    bool IsRemainderOnGoing() const {
        return _targetIsOnGoingNum > 0 && _targetIsOnGoingNum >= RemainingCount();
    }

    // Kinds call this first, then set the required count, then the current count, so listeners hear: set
    // up, required, current.
    virtual void SetupTarget();
    virtual void CheckConditionCompleted();
    // One unit reached.
    virtual void OnCollectTarget() {}

protected:
    // Completes the goal once per game.
    void OnTargetAcquired();
    virtual void OnFirstEnable();
    virtual void OnTargetDestroy();

private:
    void OnEnable() final;
    void OnDestroy() final;
    void OnGameStart(const Event::OnGameStartEvent& e);

    bool _isTargetAcquired = false;
    int _targetIsOnGoingNum = 0;
    int _maxCollectionCount = 0;
    int _curCollectionCount = 0;
    int _gameStartCount = 0;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
