/*
 * Counts down to its own return to the pool, with each addition of points pushing that moment
 * back. A single routine does the counting, and both an expired count and a leaving gadget end in
 * OnTimeOut, whose flag allows one return per use until the next spawn clears it.
 */
#include "goals/GadagetScoreEntity.h"

#include "board/GameEnv.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr const char* kMainState = "Main";
constexpr int kBaseLayer = 0;

}  // namespace

void GadagetScoreEntity::OnSpawn() {
    BubbleScoreEntityBase::OnSpawn();
    _isTimeOut = false;
    _timerIsRunning = false;
    if (engine::Animator* anim = animator.get()) anim->SetEnabled(true);
}

void GadagetScoreEntity::OnDespawn() {
    StopAllRoutines();
    // A stopped Timer never reaches the line that clears its flag, so it is cleared by hand.
    _timerIsRunning = false;
    BubbleScoreEntityBase::OnDespawn();
}

void GadagetScoreEntity::PlayAnim() {
    if (engine::Animator* anim = animator.get()) anim->Play(kMainState, kBaseLayer, 0.0f);
    UpdateTimer();
}

void GadagetScoreEntity::AddScore(int score) {
    if (_isTimeOut) {
        engine::Log::Error("AddScore, Timeout");
        return;
    }
    SetScore(Score() + score);
    UpdateTimer();
}

void GadagetScoreEntity::UpdateTimer() {
    _timerLeft = fadeOutDelay;
    // A running Timer reads _timerLeft every frame, so setting it is enough: with a delay of 1,
    // points added after 0.6 seconds move the end to about 1.6.
    if (!_timerIsRunning) StartRoutine(Timer());
}

engine::Routine GadagetScoreEntity::Timer() {
    _timerIsRunning = true;
    while (_timerLeft > 0.0f) {
        co_yield engine::Wait::NextFrame;
        _timerLeft -= engine::Time::deltaTime();
    }
    _timerIsRunning = false;
    OnTimeOut();
}

void GadagetScoreEntity::OnTimeOut() {
    if (_isTimeOut) return;  // once in its pool, a second time would put it there twice
    // Set before the event is raised, so a listener that calls back in is turned away.
    _isTimeOut = true;
    OnTimeoutEvent.Raise();
    OnTimeoutEvent.Clear();
    PoolExtensions::Despawn(this);
}

void GadagetScoreEntity::OnGadageExit() {
    if (_isTimeOut) return;
    if (const GameEnv* env = CachedComponent<GameEnv>::Instance())
        transform()->SetParent(env->m_objectRootTr(), true);
    OnTimeOut();
}

}  // namespace KelvoGame::Bubble::Play
