#pragma once
#include <array>

#include "board/BubbleTracker.h"
#include "core/FiniteStateMachine.h"
#include "core/StateMethod.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {
struct OnGameExitEvent;
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

class DragonActorEntity;

// The hit mode's dragon keeper, on the game mode's object: brings the dragon in at the start of a game,
// sends it to the lowest shield, and on to the next one each time the shield it guards is broken, until
// no shield is left and it flies off.
class DragonController : public engine::Behaviour {
public:
    enum class State { Hide = 0, FindBubble = 1, Idle = 2, Unborn = 3 };

    static StateMethodTable<DragonController> StateMethods();

    State m_curState() const { return _curState; }
    DragonActorEntity* m_dragonEntity() const { return _dragonEntity.get(); }

    // Once per game, at the end of the start sequence; refused with an error while a dragon exists.
    void SpawnDragon();
    // Refused with an error while it looks for a shield already.
    void FlyToNextBubble(float delay);
    // The lowest live shield on the board, the first listed among equal rows; none when none is left.
    BubbleEntity* GetNextBubble();
    // The dragon arrived at its target.
    void OnReachTargetBubble();
    // The shield the dragon guarded was broken by a shot of its colour; the shield's graphic has let the
    // dragon go already.
    void OnShieldForceDestroy(BubbleEntity* bubble);
    // The dragon's target left the board before the dragon reached it or while it sat on it.
    void OnTargetBubbleLost();
    void OnNoMoreBubble();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnFirstEnable();
    void OnGameStart(const Event::OnGameStartEvent& e);
    void OnGameExit(const Event::OnGameExitEvent& e);
    void OnRemoveBubble(BubbleEntity* bubble);

    void TriggerState(State state);
    void FindBubble_OnEnter();
    void Hide_OnEnter();
    engine::Routine WaitAndFindBubble(float delay);
    // Under the objects root where it is in the world, off any shield it sat on.
    void ReleaseDragon();
    void RecycleDragon();

    FiniteStateMachine _fsm{"Dragon", this};
    State _curState = State::Unborn;
    engine::Ref<GameLevel> m_gameLevel;
    const BubbleTracker::BubbleList* dragonPointList =
        nullptr;  // the tracker's own list, fetched on first need
    engine::Ref<DragonActorEntity> _dragonEntity;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
