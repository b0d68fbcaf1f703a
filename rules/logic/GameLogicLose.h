#pragma once
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::Play {

// The end of a lost level: out of shots, or quit from the pause popup (argument "from" = "menu"). It
// locks the turret while it runs, waits for the falling bubbles and then declares the loss. For now it
// ends there, with a log line; the continue offer, the saved result and the lose popup come with the
// result screens.
class GameLogicLose : public BaseGameLogic {
public:
    void StartLogic(const Args* args) override;
    bool IsFromMenu() const;

protected:
    engine::Routine LogicCoroutine() override;
    void OnFinish(bool stopped) override;
};

}  // namespace KelvoGame::Bubble::Play
