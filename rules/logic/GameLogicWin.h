#pragma once
#include "engine/scene/Ref.h"
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}

namespace KelvoGame::Bubble::Play {

// The end of a won level. The result is already Win when it starts; it locks the turret for good (the
// scene is left after it), stops the shots in flight and drops the whole board into the collectors,
// lets the effects end, fires the shots left as a fountain of bonus bubbles from the shooter
// character's hand, and once everything has fallen settles the result: the combat history, the
// level's status with the next level open, the coins (twice with the DoubleCoins item) and a life
// back. The win popup shows the stars and the coins; its next button takes the player to the level
// select, with a rate prompt after the stars when one is due.
class GameLogicWin : public BaseGameLogic {
public:
    void StartLogic(const Args* args) override;
    // Every bubble of the board starts to fall.
    void DropAllBubble();

protected:
    void OnFirstEnable() override;
    engine::Routine LogicCoroutine() override;

private:
    // The shots left go up from the character's hand, or at once without a character.
    engine::Routine Fountain();
    void OnFountainHandOver();

    // Saves the result and shows the popup; answers whether the popup has the native-advert look.
    bool SettleResultAndShowPopup();
    void OnNextLevel() { _nextLevel = true; }
    void OnAllStarsShown();
    void OnRated();

    engine::Ref<GamePlayScene> m_playScene;
    bool _handedOver = false;
    bool _nextLevel = false;
    bool m_isRateDue = false;
};

}  // namespace KelvoGame::Bubble::Play
