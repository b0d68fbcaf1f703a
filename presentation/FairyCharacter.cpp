/*
 * Maps game events to animations and lets OnOnceComplete decide what follows a one-shot: losing
 * goes over into its second, looping part, anything else into idle. It listens to combo changes
 * from OnCharacterStart until OnDestroy.
 */
#include "presentation/FairyCharacter.h"

#include "core/GameEvent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kHappyCombo = 3;

}  // namespace

void FairyCharacter::PlayShooterAnim(bool isShooted, Callback onStartCallback) {
    OnceAnimation(m_shootAnimationName);
    // The throw plays either way, but the callback is passed on only for a real shot.
    if (isShooted) HandOver(std::move(onStartCallback));
}

void FairyCharacter::PlayFailAnim() {
    OnceAnimation(m_LoseAnimationName);
}

void FairyCharacter::PlayFail2Anim() {
    // Played from here the second part runs once and ends in idle; it loops only when it follows
    // the first.
    OnceAnimation(m_Lose2AnimationName);
}

void FairyCharacter::PlayWinAnim() {
    LoopAnimation(m_winAnimationName);
}

void FairyCharacter::OnCharacterStart() {
    GameEvent::m_onComboChangedEvent.Subscribe(this, &FairyCharacter::OnComboChanged);
    LoopAnimation(m_idleAnimationName);
}

void FairyCharacter::OnDestroy() {
    // The event outlives the character, so it must not keep a handler on a destroyed one.
    GameEvent::m_onComboChangedEvent.Unsubscribe(this, &FairyCharacter::OnComboChanged);
    MainCharacter::OnDestroy();
}

void FairyCharacter::OnGameStart(bool isRestart) {
    if (isRestart) LoopAnimation(m_idleAnimationName);
}

void FairyCharacter::OnResultChanged(GameResultType oldResult, GameResultType newResult) {
    engine::Log::Info("oldResult = ", static_cast<int>(oldResult),
                      " newResult =", static_cast<int>(newResult));
    if (newResult == GameResultType::Win) PlayWinAnim();
}

void FairyCharacter::OnOnceComplete(const std::string& current) {
    if (current == m_LoseAnimationName) {
        LoopAnimation(m_Lose2AnimationName);
        return;
    }
    LoopAnimation(m_idleAnimationName);
}

void FairyCharacter::OnComboChanged(int, int newCount) {
    // Equality makes this play once as a combo grows: going from 2 to 3 triggers it, from 3 to 4
    // does not.
    if (newCount == kHappyCombo) OnceAnimation(m_happyAnimationName);
}

}  // namespace KelvoGame::Bubble::Play
