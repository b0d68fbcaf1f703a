/*
 * Links a skeleton-animated figure to game events and gives throws back to their caller after a
 * short delay. Start subscribes to the result and game start events, whose handlers forward to the
 * hooks a subclass fills in, and OnDestroy undoes both. LoopAnimation and OnceAnimation share
 * track 0, so a call to either replaces what is playing there.
 */
#include "presentation/MainCharacter.h"

#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace KelvoGame::Bubble::Play {

void MainCharacter::PlayShooterAnim(bool, Callback onStartCallback) {
    HandOver(std::move(onStartCallback));
}

void MainCharacter::Start() {
    _gameState = CachedComponent<GameState>::Instance();
    if (GameState* state = _gameState.get())
        state->m_resultTypeChangedEvent.Subscribe(this, &MainCharacter::OnResultTypeChanged);
    CurrentEventManager::GetInstance().SubscribePre(this, &MainCharacter::OnGameStartEvent);
    // Comes last, so the hook runs with the game state looked up and the subscriptions made.
    OnCharacterStart();
}

void MainCharacter::OnDestroy() {
    CurrentEventManager::GetInstance().Unsubscribe(this, &MainCharacter::OnGameStartEvent);
    if (GameState* state = _gameState.get())
        state->m_resultTypeChangedEvent.Unsubscribe(this, &MainCharacter::OnResultTypeChanged);
}

void MainCharacter::OnGameStartEvent(const Event::OnGameStartEvent& e) {
    OnGameStart(e.isRestart);
}

void MainCharacter::OnResultTypeChanged(GameResultType oldResult, GameResultType newResult) {
    OnResultChanged(oldResult, newResult);
}

void MainCharacter::LoopAnimation(const std::string& name) {
    if (engine::SkeletonAnimation* skeleton = m_animation.get())
        skeleton->state().SetAnimation(0, name, true);
}

void MainCharacter::OnceAnimation(const std::string& name) {
    engine::SkeletonAnimation* skeleton = m_animation.get();
    if (!skeleton) return;
    // The subscription sits on the entry of this one play, so animations started by LoopAnimation
    // do not lead to OnOnceComplete.
    if (engine::TrackEntry* entry = skeleton->state().SetAnimation(0, name, false))
        entry->complete.Subscribe(this, &MainCharacter::OnEntryComplete);
}

void MainCharacter::OnEntryComplete(engine::SkeletonAnimationState& state, int track, int) {
    const engine::TrackEntry* current = state.GetCurrent(track);
    // An empty name tells the subclass that the track has no current entry.
    OnOnceComplete(current ? current->animationName() : std::string());
}

void MainCharacter::ClearTrack1() {
    if (engine::SkeletonAnimation* skeleton = m_animation.get()) skeleton->state().ClearTrack(1);
}

void MainCharacter::HandOver(Callback onStartCallback) {
    // Calling an empty std::function throws, so no routine is started for one.
    if (onStartCallback) StartRoutine(CallAfterDelay(std::move(onStartCallback)));
}

// Taken by value so that the callback lives in the coroutine's frame across the wait; a reference
// could dangle by then.
engine::Routine MainCharacter::CallAfterDelay(Callback onStartCallback) {
    co_yield engine::Wait::Seconds(kHandOverDelay);
    onStartCallback();
}

}  // namespace KelvoGame::Bubble::Play
