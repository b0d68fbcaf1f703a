/*
 * Chooses a named animation for each game event: idle, win and lose loop, while a throw plays once
 * and returns to idle through OnOnceComplete.
 */
#include "presentation/CatCharacter.h"

namespace KelvoGame::Bubble::Play {

void CatCharacter::Idle() {
    ClearTrack1();
    LoopAnimation(m_idleAnimationName);
}

void CatCharacter::PlayShooterAnim(bool isShooted, Callback onStartCallback) {
    // Without a shot the call does nothing at all, and the callback is dropped uncalled.
    if (!isShooted) return;
    OnceAnimation(m_shootAnimationName);
    HandOver(std::move(onStartCallback));
}

void CatCharacter::PlayFailAnim() {
    LoopAnimation(m_loseAnimationName);
}

void CatCharacter::PlayWinAnim() {
    LoopAnimation(m_winAnimationName);
}

void CatCharacter::OnCharacterStart() {
    LoopAnimation(m_idleAnimationName);
}

void CatCharacter::OnGameStart(bool isRestart) {
    // A first start needs nothing, as OnCharacterStart already began the idle loop.
    if (isRestart) Idle();
}

void CatCharacter::OnResultChanged(GameResultType, GameResultType newResult) {
    if (newResult == GameResultType::Lost) PlayFailAnim();
}

void CatCharacter::OnOnceComplete(const std::string&) {
    Idle();
}

}  // namespace KelvoGame::Bubble::Play
