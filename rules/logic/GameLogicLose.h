#pragma once
#include "engine/runtime/Routine.h"
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble::Play {

// The end of a lost level: out of shots, or quit from the pause popup (argument "from" = "menu"). It
// locks the turret while it runs and waits for the falling bubbles, records the loss, and after a
// second loss in a row may offer one continue: five more shots for coins, or for a rewarded video
// watched to its end. Without a continue the level is lost for good: the lose popup offers a retry in
// place through the start popup, which costs a life when lives are limited, or the way back to the
// level select.
class GameLogicLose : public BaseGameLogic {
public:
    static constexpr int kContinueShots = 5;
    // Real seconds the game waits for a video's completion while it has the focus: a video that
    // failed to start, or was closed without its reward, has given the focus back by then.
    static constexpr float kVideoAnswerSeconds = 2.0f;

    void StartLogic(const Args* args) override;
    bool IsFromMenu() const;

protected:
    engine::Routine LogicCoroutine() override;
    void OnFinish(bool stopped) override;

private:
    void OnApplicationFocus(bool focused) override { m_hasFocus = focused; }

    // Asks whether the player takes the continue.
    engine::Routine ShowFreeVideoSupplementDialog();
    void OnReliveByVideo();
    void OnReliveByCoin();
    void OnVideoWatchCompleted(bool watched);
    void StopWaitingForVideo();
    // The start popup again; its play button restarts the level in place once this sequence has
    // ended, with the items chosen.
    engine::Routine RetryThroughStartPopup();
    void OnRetry();

    bool m_retryLevel = false;
    bool m_usedHasReplenishment = false;
    bool m_isWaitingForVideo = false;
    bool m_restartOnFinish = false;
    bool m_hasFocus = true;
};

}  // namespace KelvoGame::Bubble::Play
