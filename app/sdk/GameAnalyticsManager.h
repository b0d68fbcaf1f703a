#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace KelvoGame::Analytics {

// Level progress and user events, to the Android layer's analytics (through the advert front's
// platform) and to the platform's analytics service. A level is reported under the key "level-12".
class GameAnalyticsManager : public Singleton<GameAnalyticsManager> {
public:
    // User events; a member's name is the event's name.
    enum class EventName : int32_t {
        event_fb_dialog_close = 0,
        event_fb_dialog_login = 1,
        event_open_sid_panel = 2,
        event_sid_challenge_panel = 3,
        event_sid_clk_invite = 4,
        event_sid_clk_rate = 5,
        event_sid_clk_fb_login = 6,
        event_sid_msg_panel = 7,
        event_sig_fb_panel = 8,
        event_fb_first_login = 9,
        event_show_invite_dialog = 10,
        event_show_fb_dialog = 11,
        event_icon_adv_clk = 12,
        event_min_luck_spinner_clk = 13,
        event_clk_free_luck_spinner = 14,
        event_clk_close_luck_isFree = 15,
        event_clk_close_luck_onlyopen = 16,
        event_video_dialog_clk_play = 17,
        event_fun_dialog_clk_rate = 18,
        evt_fun_dialog_only_clk_close = 19,
        event_unlock_stage_clk = 20,
        event_start_game_dialog_clk_login = 21,
        event_start_game_dialog_clk_invite = 22,
        event_start_game_open_giftbox = 23,
    };

    // A value without a member is refused with an error.
    void OnEvent(EventName name);
    void EnterLevel(int levelName);
    void PassLevel(int levelName);
    void FailLevel(int levelName);
    // The Android layer counts player levels from 1.
    void SetPlayerLevel(int levelName);
    void EnterScene(std::string_view sceneName);

    // Reports the Android layer does not take; they do nothing.
    void SetupDebug(bool) {}
    void InitUmengAnalytics() {}
    void BuyPropByCoin(std::string_view /*item*/, int /*number*/, int /*price*/) {}
    void UseProp(std::string_view /*item*/, int /*number*/, int /*price*/) {}
    void ExtraBonus(int /*coin*/, int /*trigger*/) {}
    void ExtraBonus(std::string_view /*item*/, int /*num*/, int /*price*/, int /*trigger*/) {}
    void onProfileSignIn(std::string_view /*ID*/) {}
    void onProfileSignIn(std::string_view /*Provider*/, std::string_view /*ID*/) {}

    static std::string LevelKey(int levelName);
};

}  // namespace KelvoGame::Analytics
