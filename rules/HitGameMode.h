#pragma once
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

// The mode of the dragon levels: break every dragon shield on the board, each guarded in turn by the
// dragon, whose keeper the mode carries on its own object.
class HitGameMode : public GameMode {
public:
    GameModeType m_modeType() const override { return GameModeType::HIT; }
    // The hang search starts ten rows above the shown ones while the roof is out of view.
    void SetupSearchPoint();

protected:
    void OnFirstEnable() override;
    void OnGameStart(const Event::OnGameStartEvent& e) override;
    void CreateGameTarget() override;
};

}  // namespace KelvoGame::Bubble::Play
