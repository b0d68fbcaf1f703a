#pragma once
#include "presentation/MainCharacter.h"

namespace KelvoGame::Bubble::Play {

// Idles from its first frame and flutters at every throw, even at the release before the shot is
// handed over; cheers a third combo step; at a loss it sulks once, then on in a second sulk.
class FairyCharacter : public MainCharacter {
public:
    std::string m_idleAnimationName = "idle";
    std::string m_winAnimationName = "win";
    std::string m_LoseAnimationName = "lose";
    std::string m_Lose2AnimationName = "lose2";
    std::string m_happyAnimationName = "happy";
    std::string m_shootAnimationName = "shoot";

    void PlayShooterAnim(bool isShooted, Callback onStartCallback) override;
    void PlayFailAnim() override;
    void PlayWinAnim() override;
    void PlayFail2Anim();

private:
    void OnCharacterStart() override;
    void OnDestroy() override;
    void OnGameStart(bool isRestart) override;
    void OnResultChanged(GameResultType oldResult, GameResultType newResult) override;
    void OnOnceComplete(const std::string& current) override;
    void OnComboChanged(int oldCount, int newCount);
};

}  // namespace KelvoGame::Bubble::Play
