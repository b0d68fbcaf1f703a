/*
 * Takes a rescued kitten through falling, landing and sitting. GadgetEnter starts the drop state
 * and a move tween; the tween's end calls OnLanded, which has the goal checked and starts the
 * landing animation, and the end of that animation leads to the sitting state. GadgetExit ends a
 * move still under way and gives the kitten back to the rescue manager's pool.
 */
#include "goals/KittenFlyEntity.h"

#include <array>

#include "app/audio/AudioManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TransformTweens.h"
#include "goals/BaseGameTarget.h"
#include "goals/RescueEntityManager.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Indexed by the value of State, so the order must follow the enum: FallOffGround is 1 and picks
// the second name. The handler names in StateMethods begin with the same spellings.
constexpr std::array<const char*, 3> kStateNames = {"Droping", "FallOffGround", "SitdownIdle"};
constexpr int kBodyTrack = 0;

BaseGameTarget* Goal() {
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    return mode ? mode->m_gameTarget() : nullptr;
}

}  // namespace

StateMethodTable<KittenFlyEntity> KittenFlyEntity::StateMethods() {
    static constexpr StateMethod<KittenFlyEntity> table[] = {
        {"Droping_OnEnter", &KittenFlyEntity::Droping_OnEnter},
        {"FallOffGround_OnEnter", &KittenFlyEntity::FallOffGround_OnEnter},
        {"SitdownIdle_OnEnter", &KittenFlyEntity::SitdownIdle_OnEnter},
        {"SitdownIdle_OnUpdate", &KittenFlyEntity::SitdownIdle_OnUpdate},
        {"SitdownIdle_OnExit", &KittenFlyEntity::SitdownIdle_OnExit},
    };
    return table;
}

void KittenFlyEntity::Awake() {
    for (const char* name : kStateNames)
        m_fsm.AddState(name);
}

void KittenFlyEntity::Update() {
    m_fsm.Update();
}

void KittenFlyEntity::GotoState(State newState) {
    // Recorded before the trigger because an enter handler may call GotoState itself, as
    // FallOffGround_OnEnter does without a skeleton; recorded afterwards, the older state could
    // overwrite the newer one.
    _currentState = newState;
    m_fsm.TriggerState(kStateNames[static_cast<std::size_t>(newState)]);
}

void KittenFlyEntity::InitGadget() {
    GadgetEntity::InitGadget();
    m_onCollision.Clear();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().ClearTracks();
    GotoState(State::SitdownIdle);
}

void KittenFlyEntity::GadgetEnter(engine::Vector2 fromLocalPosition, engine::Vector3 spawnLocalPoint) {
    m_spawnLocalPosition = spawnLocalPoint;
    gameObject()->SetActive(true);
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->SetEnabled(true);
    GotoState(State::Droping);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::sfx_save_animal, gameObject());
    engine::Transform* tr = transform();
    // The start takes its depth from the landing point, so the tween moves in x and y only: from
    // (1, 5) to (2, 0, -3) the kitten starts at (1, 5, -3).
    tr->SetLocalPosition({fromLocalPosition.x, fromLocalPosition.y, spawnLocalPoint.z});
    const BaseGameTarget* goal = Goal();
    // Without a goal the kitten falls at the normal speed.
    const bool goalIsFull = goal && goal->m_curCollectionCount() >= goal->m_maxCollectionCount();
    // Speed based, the number is a speed and not a duration: a fall of 10 units takes 2 seconds at
    // 5 and 10 seconds at 1.
    m_moveToTween = engine::DOLocalMove(tr, m_spawnLocalPosition, goalIsFull ? lastFlySpeed : flySpeed)
                        .SetSpeedBased()
                        .OnComplete([this] { OnLanded(); });
}

void KittenFlyEntity::OnLanded() {
    // The move is over, so the handle is dropped and GadgetExit finds no tween to kill for a
    // kitten that has landed.
    m_moveToTween = {};
    if (BaseGameTarget* goal = Goal()) goal->CheckConditionCompleted();
    GotoState(State::FallOffGround);
}

void KittenFlyEntity::GadgetExit(engine::Vector2, float) {
    // The tween's callback holds a bare pointer to this kitten, so a move still under way is ended
    // before the kitten goes back to the pool.
    if (m_moveToTween) m_moveToTween.Kill(true);
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->SetEnabled(false);
    PutIntoPoolOf(CachedComponent<RescueEntityManager>::Instance());
}

void KittenFlyEntity::OnAnimationComplete(engine::SkeletonAnimationState& state, int trackIndex, int) {
    const engine::TrackEntry* current = state.GetCurrent(trackIndex);
    // The track is asked what it plays now: when another animation has taken the landing's place,
    // its state is left alone.
    if (current && current->animationName() == m_touchFloorAnimationName) GotoState(State::SitdownIdle);
}

void KittenFlyEntity::Droping_OnEnter() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get())
        skeleton->state().SetAnimation(kBodyTrack, m_startDropAnimationName, false);
}

void KittenFlyEntity::FallOffGround_OnEnter() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    engine::TrackEntry* landing =
        skeleton ? skeleton->state().SetAnimation(kBodyTrack, m_touchFloorAnimationName, false) : nullptr;
    // The subscription is on this one track entry, so it is made anew at each landing.
    if (landing)
        landing->complete.Subscribe(this, &KittenFlyEntity::OnAnimationComplete);
    else
        GotoState(State::SitdownIdle);  // nothing to wait for
}

void KittenFlyEntity::SitdownIdle_OnEnter() {
    m_blink.Reset();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        skeleton->state().SetAnimation(kBodyTrack, m_sitdownIdleAnimationName, true);
        // Clears the blink's track on the way in, as SitdownIdle_OnExit does on the way out, so
        // that no earlier glance plays on over the body animation.
        skeleton->state().ClearTrack(SkeletonIdleBlink::kTrack);
    }
}

void KittenFlyEntity::SitdownIdle_OnUpdate() {
    m_blink.Update(skeletonAnimation.get(), m_sitdownRandidleAnimationName, engine::Time::deltaTime());
}

void KittenFlyEntity::SitdownIdle_OnExit() {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get())
        skeleton->state().ClearTrack(SkeletonIdleBlink::kTrack);
}

}  // namespace KelvoGame::Bubble::Play
