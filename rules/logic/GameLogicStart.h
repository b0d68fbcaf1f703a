#pragma once
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::Play {

class GameMode;

// The intro of a level, run at the first start and after every restart while the turret and the turn
// handlers stay blocked. For now what play needs to begin: the turret's first shots, the wheel's
// collisions and the drop area's first two gadgets; the dim, the welcome scroll, the collector row, the
// tutorials, the award boosters and the dragon come with the intro proper.
class GameLogicStart : public BaseGameLogic {
protected:
    engine::Ref<GameMode> m_gameMode;

    void OnStart() override;
    engine::Routine LogicCoroutine() override;
};

}  // namespace KelvoGame::Bubble::Play
