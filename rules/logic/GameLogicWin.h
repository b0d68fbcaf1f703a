#pragma once
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::Play {

// The end of a won level. The result is already Win when it starts; it locks the turret for good (the
// scene is left after it), stops the shots in flight and lets the board settle. For now it ends there,
// with a log line; the fountain of the remaining shots, the saved result and the win popup come with
// the result screens.
class GameLogicWin : public BaseGameLogic {
public:
    void StartLogic(const Args* args) override;

protected:
    engine::Routine LogicCoroutine() override;
};

}  // namespace KelvoGame::Bubble::Play
