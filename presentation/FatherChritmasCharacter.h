#pragma once
#include "presentation/MainCharacter.h"

namespace KelvoGame::Bubble::Play {

// Throws every shot and keeps the last pose of the throw; nothing else moves it.
class FatherChritmasCharacter : public MainCharacter {
public:
    std::string m_shootAnimationName = "shoot";

    void PlayShooterAnim(bool isShooted, Callback onStartCallback) override;

private:
    void OnGameStart(bool isRestart) override;
    void OnResultChanged(GameResultType oldResult, GameResultType newResult) override;
    void OnOnceComplete(const std::string&) override {}
};

}  // namespace KelvoGame::Bubble::Play
