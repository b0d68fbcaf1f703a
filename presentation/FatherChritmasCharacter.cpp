/*
 * Plays the throw and passes the callback on through HandOver; of the results, only a loss starts
 * an animation.
 */
#include "presentation/FatherChritmasCharacter.h"

namespace KelvoGame::Bubble::Play {

void FatherChritmasCharacter::PlayShooterAnim(bool isShooted, Callback onStartCallback) {
    // The call made at release, with isShooted false, does nothing and drops its callback.
    if (!isShooted) return;
    OnceAnimation(m_shootAnimationName);
    HandOver(std::move(onStartCallback));
}

// Its idle only clears the second track.
void FatherChritmasCharacter::OnGameStart(bool isRestart) {
    if (isRestart) ClearTrack1();
}

void FatherChritmasCharacter::OnResultChanged(GameResultType, GameResultType newResult) {
    if (newResult == GameResultType::Lost) PlayFailAnim();
}

}  // namespace KelvoGame::Bubble::Play
