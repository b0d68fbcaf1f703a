#include "presentation/WitchCharacter.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::Play {

void WitchCharacter::Idle() {
    ClearTrack1();
    LoopAnimation(m_idleAnimationName);
}

void WitchCharacter::PlayShooterAnim(bool isShooted, Callback onStartCallback) {
    if (!isShooted) return;
    OnceAnimation(m_shootAnimationName);
    HandOver(std::move(onStartCallback));
}

void WitchCharacter::PlayFailAnim() {
    LoopAnimation(m_loseAnimationName);
}

void WitchCharacter::PlayWinAnim() {
    LoopAnimation(m_winAnimationName);
}

void WitchCharacter::OnGameStart(bool) {
    Idle();
}

void WitchCharacter::OnResultChanged(GameResultType, GameResultType newResult) {
    if (newResult == GameResultType::Lost) PlayFailAnim();
    if (newResult == GameResultType::Win) PlayWinAnim();
}

void WitchCharacter::OnOnceComplete(const std::string&) {
    engine::Log::Info("log... ", m_shootAnimationName);
    Idle();
}

}  // namespace KelvoGame::Bubble::Play
