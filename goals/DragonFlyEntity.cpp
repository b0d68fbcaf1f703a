/*
 * Takes one dragonfly through four states, with tweens deciding when a flight ends and the state
 * machine switching physics and animation to suit. InitGadget has to run before GadgetEnter, as it
 * drops the listeners of the last use and starts the Entering state. The tween of GadgetEnter ends
 * in Idle, the one state in which a hit scores and is reported. GadgetExit flies it out, or skips
 * the flight at speed 0, and both ways end in Sleep and the hand-over to the gadget manager's
 * pool.
 */
#include "goals/DragonFlyEntity.h"

#include <array>

#include "core/CachedComponent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TransformTweens.h"
#include "goals/GadgetManager.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Indexed by the State value in GotoState, so the order has to match the enum: Exiting is 2 and
// picks the third name.
constexpr std::array<const char*, 4> kStateNames = {"Idle", "Entering", "Exiting", "Sleep"};
constexpr int kBodyTrack = 0;

}  // namespace

StateMethodTable<DragonFlyEntity> DragonFlyEntity::StateMethods() {
    static constexpr StateMethod<DragonFlyEntity> table[] = {
        {"Entering_OnEnter", &DragonFlyEntity::Entering_OnEnter},
        {"Idle_OnEnter", &DragonFlyEntity::Idle_OnEnter},
        {"Idle_OnUpdate", &DragonFlyEntity::Idle_OnUpdate},
        {"Idle_OnExit", &DragonFlyEntity::Idle_OnExit},
        {"Exiting_OnUpdate", &DragonFlyEntity::Exiting_OnUpdate},
    };
    return table;
}

void DragonFlyEntity::Awake() {
    for (const char* name : kStateNames)
        m_fsm.AddState(name);
    _rigidBody = GetComponent<engine::Rigidbody2D>();
}

void DragonFlyEntity::Update() {
    m_fsm.Update();
}

void DragonFlyEntity::GotoState(State newState) {
    _currentState = newState;
    m_fsm.TriggerState(kStateNames[static_cast<std::size_t>(newState)]);
}

void DragonFlyEntity::InitGadget() {
    GadgetEntity::InitGadget();
    // A pooled dragonfly may still carry listeners from its last use. The manager subscribes after
    // InitGadget, so clearing here does not cut off the new one.
    m_onCollision.Clear();
    m_scoreManager = CachedComponent<BubbleScoreManager>::Instance();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().ClearTracks();
    GotoState(State::Entering);
}

void DragonFlyEntity::GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) {
    m_spawnLocalPosition = spawnLocalPoint;
    engine::Transform* tr = transform();
    tr->SetLocalPosition({fromLocalPosition.x, fromLocalPosition.y, 0.0f});
    // Speed based, so flySpeed is not a duration: 10 units at a speed of 5 take 2 seconds.
    m_moveToTween =
        engine::DOLocalMove(tr, m_spawnLocalPosition, flySpeed).SetSpeedBased().OnComplete([this] {
            OnArrive();
        });
}

void DragonFlyEntity::OnArrive() {
    // Emptied so that GadgetExit can tell a dragonfly at rest from one still flying in.
    m_moveToTween = {};
    GotoState(State::Idle);
}

// Only a speed of exactly 0 is special. Other values, such as the -1 that GadgetManager passes,
// lead to a flight at flySpeed.
void DragonFlyEntity::GadgetExit(engine::Vector2 exitLocalPosition, float speed) {
    // Sent away while still flying in: it reaches its point first.
    if (m_moveToTween) m_moveToTween.Kill(true);
    if (speed == 0.0f) {
        OnGone();
        return;
    }
    m_moveToTween =
        engine::DOLocalMove(transform(), {exitLocalPosition.x, exitLocalPosition.y, 0.0f}, flySpeed)
            .SetSpeedBased()
            .OnComplete([this] { OnGone(); });
    GotoState(State::Exiting);
}

void DragonFlyEntity::OnGone() {
    m_moveToTween = {};
    GotoState(State::Sleep);
    PutIntoPoolOf(CachedComponent<GadgetManager>::Instance());
}

void DragonFlyEntity::ShowScore() {
    if (BubbleScoreManager* score = m_scoreManager.get()) score->AddScore(kHitScore);
}

void DragonFlyEntity::OnCollisionEnter2D(const engine::Collision2D&) {
    // The body stays simulated on the way out, so contacts can still arrive then; this check keeps
    // them from scoring.
    if (_currentState != State::Idle) return;
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get())
        skeleton->state().SetAnimation(SkeletonIdleBlink::kTrack, collisionAnimation, false);
    ShowScore();
    m_onCollision.Raise(this);
}

void DragonFlyEntity::OnCollisionStay2D(const engine::Collision2D& collision) {
    TryPushObject(collision);
}

void DragonFlyEntity::SetSimulated(bool simulated) {
    if (engine::Rigidbody2D* body = _rigidBody.get()) body->SetSimulated(simulated);
}

void DragonFlyEntity::Entering_OnEnter() {
    SetSimulated(false);
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        skeleton->state().SetAnimation(kBodyTrack, flyAnimation, true);
        skeleton->state().ClearTrack(SkeletonIdleBlink::kTrack);
    }
}

void DragonFlyEntity::Idle_OnEnter() {
    SetSimulated(true);
    m_blink.Reset();
}

void DragonFlyEntity::Idle_OnUpdate() {
    m_blink.Update(skeletonAnimation.get(), idleAnimation, engine::Time::deltaTime());
}

// Also cuts off a hit animation that is still playing, since it shares the track with the idle
// one.
void DragonFlyEntity::Idle_OnExit() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get())
        skeleton->state().ClearTrack(SkeletonIdleBlink::kTrack);
}

// The flight loop from Entering normally carries on through Idle, so it is started again only when
// the body track is empty.
void DragonFlyEntity::Exiting_OnUpdate() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (skeleton && !skeleton->state().GetCurrent(kBodyTrack))
        skeleton->state().SetAnimation(kBodyTrack, flyAnimation, true);
}

}  // namespace KelvoGame::Bubble::Play
