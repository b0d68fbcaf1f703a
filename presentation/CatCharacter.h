#pragma once
#include "presentation/MainCharacter.h"

namespace KelvoGame::Bubble::Play {

// Idles from its first frame, throws every shot, sulks in a loop when the level is lost.
class CatCharacter : public MainCharacter {
public:
    std::string m_idleAnimationName = "idle";
    std::string m_loseAnimationName = "lose";
    std::string m_winAnimationName = "win";
    std::string m_shootAnimationName = "shoot";

    void PlayShooterAnim(bool isShooted, Callback onStartCallback) override;
    void PlayFailAnim() override;
    void PlayWinAnim() override;

private:
    void Idle();
    void OnCharacterStart() override;
    void OnGameStart(bool isRestart) override;
    void OnResultChanged(GameResultType oldResult, GameResultType newResult) override;
    void OnOnceComplete(const std::string& current) override;
};

}  // namespace KelvoGame::Bubble::Play
