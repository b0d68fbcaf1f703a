#pragma once
#include "presentation/MainCharacter.h"

namespace KelvoGame::Bubble::Play {

// Stands still until the first game starts, then idles; throws every shot, cheers a win and sulks at a
// loss, both in a loop.
class WitchCharacter : public MainCharacter {
public:
    std::string m_shootAnimationName = "shoot";
    std::string m_idleAnimationName = "idle";
    std::string m_loseAnimationName = "lose";
    std::string m_winAnimationName = "win";

    void PlayShooterAnim(bool isShooted, Callback onStartCallback) override;
    void PlayFailAnim() override;
    void PlayWinAnim() override;

private:
    void Idle();
    void OnGameStart(bool isRestart) override;
    void OnResultChanged(GameResultType oldResult, GameResultType newResult) override;
    void OnOnceComplete(const std::string& current) override;
};

}  // namespace KelvoGame::Bubble::Play
