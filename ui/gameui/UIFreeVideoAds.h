#pragma once
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace KelvoGame::Bubble::GameUI {

class SpinAnim;

// The main menu's free-coins button: a rewarded video that pays 100 coins, shown when a video is
// ready, 300 s after the last one at the soonest and three times a calendar day at most. Hidden, it
// looks again every 2 s. The day's count is kept in the preferences with the time of the last video,
// so the limit holds across visits of the menu and runs of the game.
class UIFreeVideoAds : public engine::Behaviour {
public:
    static constexpr std::string_view ONE_DAY_PLAY_COUNT = "lastPlayVideoCountInOneDay";
    static constexpr std::string_view LAST_PLAY_DATE_TIME = "lastPlayVideoDate";
    static constexpr int FREE_BUTTON_INTERVAL = 300;  // seconds between two free videos
    static constexpr int kRewardCoins = 100;
    static constexpr float kCheckSeconds = 2.0f;
    static constexpr int kMostCountOfADay = 1;  // the day's count shows the button up to this

    engine::Ref<engine::Button> m_freeVideoButton;
    engine::Ref<SpinAnim> m_spinAnim;  // may be absent
    int m_lastPlayTimesOneDay = 0;
    float m_timeSpace = 0.0f;
    bool m_isChecking = false;

    // Starts the periodic look at whether the button may show.
    void CheckFreeVideoVisibility() { m_isChecking = true; }
    void OnFreeVideoClick();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetupVisibility();
    // Whether a video is ready, today's count allows one more and the last one is long enough ago.
    bool MayShow() const;
    void ShowButton(bool shown);
    void OnVideoWatchCompleted(bool watched);
};

}  // namespace KelvoGame::Bubble::GameUI
