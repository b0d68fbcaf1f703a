#pragma once
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

// The mode of the diamond and animal levels: the board scrolls, the goal follows the level's target type.
class ClassicGameMode : public GameMode {
public:
    GameModeType m_modeType() const override { return GameModeType::CLASSIC; }

protected:
    void OnGameStart(const Event::OnGameStartEvent& e) override;
    void CreateGameTarget() override;
};

}  // namespace KelvoGame::Bubble::Play
