#pragma once
#include <string>

#include "core/FiniteStateMachine.h"
#include "core/StateMethod.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "goals/GadgetEntity.h"
#include "goals/SkeletonIdleBlink.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BubbleScoreManager;

// The dragonfly gadget: it flies in from the screen side, hovers at its point scoring 100 for every hit
// while it hovers, kicks slow falling bubbles off itself, and flies out again.
class DragonFlyEntity : public GadgetEntity {
public:
    enum class State { Idle = 0, Entering = 1, Exiting = 2, Sleep = 3 };
    static constexpr int kHitScore = 100;

    static StateMethodTable<DragonFlyEntity> StateMethods();

    // Skeletal animations, set in the scene: the hit on track 1, the flight looping on track 0, and the
    // idle one now and then on track 1 while it hovers.
    std::string collisionAnimation = "collision";
    std::string flyAnimation = "fly";
    std::string idleAnimation = "idle";
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    float flySpeed = 5.0f;  // units per second, in and out

    void InitGadget() override;
    void GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) override;
    void GadgetExit(engine::Vector2 exitLocalPosition, float speed) override;
    void GotoState(State newState);
    void ShowScore();

    State currentState() const { return _currentState; }

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    void Entering_OnEnter();
    void Idle_OnEnter();
    void Idle_OnUpdate();
    void Idle_OnExit();
    void Exiting_OnUpdate();
    void OnArrive();
    void OnGone();
    void SetSimulated(bool simulated);

    FiniteStateMachine m_fsm{"DragonFlyEntity", this};
    SkeletonIdleBlink m_blink;
    State _currentState = State::Sleep;
    engine::Tweener m_moveToTween;
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    engine::Ref<BubbleScoreManager> m_scoreManager;
};

}  // namespace KelvoGame::Bubble::Play
