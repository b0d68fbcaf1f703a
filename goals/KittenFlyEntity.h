#pragma once
#include <string>

#include "core/FiniteStateMachine.h"
#include "core/StateMethod.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "goals/GadgetEntity.h"
#include "goals/SkeletonIdleBlink.h"

namespace engine {
class SkeletonAnimation;
class SkeletonAnimationState;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A rescued kitten: it drops from the freed bubble to its point by the turret, lands, and sits there
// idling until the level ends. Its landing checks the level goal again.
class KittenFlyEntity : public GadgetEntity {
public:
    enum class State { Droping = 0, FallOffGround = 1, SitdownIdle = 2 };

    static StateMethodTable<KittenFlyEntity> StateMethods();

    // Skeletal animations, set in the scene.
    std::string m_startDropAnimationName = "drop";
    std::string m_touchFloorAnimationName = "land";
    std::string m_sitdownIdleAnimationName = "sit";
    std::string m_sitdownRandidleAnimationName = "look";
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    float flySpeed = 5.0f;      // units per second on the way down
    float lastFlySpeed = 1.0f;  // the same once the goal is full: the last kitten comes down slowly

    void InitGadget() override;
    void GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) override;
    void GadgetExit(engine::Vector2 exitLocalPosition, float speed) override;
    void GotoState(State newState);
    void OnAnimationComplete(engine::SkeletonAnimationState& state, int trackIndex, int loopCount);

    State currentState() const { return _currentState; }

private:
    void Awake() override;
    void Update() override;

    void Droping_OnEnter();
    void FallOffGround_OnEnter();
    void SitdownIdle_OnEnter();
    void SitdownIdle_OnUpdate();
    void SitdownIdle_OnExit();
    void OnLanded();

    FiniteStateMachine m_fsm{"KittenFlyEntity", this};
    SkeletonIdleBlink m_blink;
    State _currentState = State::SitdownIdle;
    engine::Tweener m_moveToTween;
};

}  // namespace KelvoGame::Bubble::Play
