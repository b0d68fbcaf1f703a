#pragma once
#include "engine/scene/Ref.h"
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::GameUI {
class UILosePopup;
class UIStartGamePopup;
}  // namespace KelvoGame::Bubble::GameUI

namespace KelvoGame::Bubble::Play {

// The end of a lost level: out of shots, or quit from the pause popup (argument "from" = "menu"). It
// locks the turret while it runs, waits for the falling bubbles, declares and saves the loss and shows
// the lose popup: retry plays the level again in this scene through the start popup (when a life allows),
// anything else goes back to the level select.
class GameLogicLose : public BaseGameLogic {
public:
    void StartLogic(const Args* args) override;
    bool IsFromMenu() const;

protected:
    engine::Routine LogicCoroutine() override;
    void OnFinish(bool stopped) override;

private:
    // The lose popup, until it goes: by retry (then m_retryLevel) or by its menu button.
    engine::Routine ShowLosePopup();
    void OnRetryClick();
    void PlayAgain(GameUI::UIStartGamePopup& start);

    bool m_retryLevel = false;
    engine::Ref<GameUI::UILosePopup> m_losePopup;  // of this showing; none without the popup
    engine::Ref<GameUI::UIStartGamePopup> m_startPopup;
};

}  // namespace KelvoGame::Bubble::Play
