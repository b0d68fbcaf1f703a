#pragma once
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::Play {

// The end of a won level. The result is already Win when it starts; it locks the turret for good (the
// scene is left after it), stops the shots in flight, lets the effects end, fires the shots left as a
// fountain of bonus bubbles from the shooter character's hand, and once everything has fallen saves
// the result. The board's drop and the win popup come with the result screens.
class GameLogicWin : public BaseGameLogic {
public:
    void StartLogic(const Args* args) override;

protected:
    engine::Routine LogicCoroutine() override;

private:
    // The shots left go up from the character's hand, or at once without a character.
    engine::Routine Fountain();
    void OnFountainHandOver();

    bool _handedOver = false;
};

}  // namespace KelvoGame::Bubble::Play
