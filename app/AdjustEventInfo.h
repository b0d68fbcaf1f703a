#pragma once
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The attribution event table "DB/AdjustEventInfo": one event token per field, read at the first use
// and kept for the run. The shipped tokens are placeholders; an empty token sends nothing.
struct AdjustEventInfo {
    static constexpr std::string_view AssetPath = "DB/AdjustEventInfo";

    std::string m_android_Event_Init_Loading;        // the app's first frame
    std::string m_android_Event_Pass_Guid_Level;     // once per install: level 1 passed
    std::string m_android_Event_Pass_30_Level_Guid;  // once per install: level 30 passed
    std::string m_android_Event_Pass_10_Level_Guid;  // once per install: level 10 passed
    std::string m_android_Event_Entry_Menu_Scene;    // once per install: the main menu is ready
    std::string m_android_Event_Passed_Hard_Level;   // once per install: level 75 passed
    std::string loading_user;
    std::string user_main;
    std::string user_game;
    std::string video_user;   // around rewarded videos
    std::string video_times;  // around rewarded videos
    std::string daily_login_3;
    std::string daily_login_5;
    std::string daily_login_7;
    std::string game_level30;
    std::string game_level60;
    std::string game_level90;
    std::string game_level120;
    std::string game_level150;
    std::string game_level180;
    std::string open_shop_1;
    std::string open_shop_5;
    std::string open_shop_10;
    std::string buy_small;
    std::string buy_middle;
    std::string buy_big;
    std::string pay_1_user;
    std::string pay_2_user;
    std::string pay_3_user;
    std::string pay_4_user;
    std::string buy_tool1;
    std::string buy_tool2;
    std::string buy_tool3;
    std::string buy_tool4;
    std::string buy_tool5;
    std::string buy_continue;
    std::string pay_5_user;
    std::string shop_click;
    std::string fb_login;
    std::string buy_feed;
    std::string farm_click;
    std::string farm_animal3;
    std::string farm_animal5;
    std::string farm_animal7;
    std::string buy_successed;
    std::string buy_fail;
    std::string buy_unkown;
    std::string buy_other;
    std::string continue_times;
    std::string continue_video_sw;
    std::string continue_video_ck;
    std::string lucky_video_ck;
    std::string daily_double_sw;
    std::string daily_double_ck;
    std::string gaming_video_ck;
    std::string win_video_ck;

    // Loaded on the first call; a missing or broken asset is logged and reads as empty tokens.
    static AdjustEventInfo& Instance();
};
KELVO_RECORD(AdjustEventInfo, m_android_Event_Init_Loading, m_android_Event_Pass_Guid_Level,
             m_android_Event_Pass_30_Level_Guid, m_android_Event_Pass_10_Level_Guid,
             m_android_Event_Entry_Menu_Scene, m_android_Event_Passed_Hard_Level, loading_user, user_main,
             user_game, video_user, video_times, daily_login_3, daily_login_5, daily_login_7, game_level30,
             game_level60, game_level90, game_level120, game_level150, game_level180, open_shop_1,
             open_shop_5, open_shop_10, buy_small, buy_middle, buy_big, pay_1_user, pay_2_user, pay_3_user,
             pay_4_user, buy_tool1, buy_tool2, buy_tool3, buy_tool4, buy_tool5, buy_continue, pay_5_user,
             shop_click, fb_login, buy_feed, farm_click, farm_animal3, farm_animal5, farm_animal7,
             buy_successed, buy_fail, buy_unkown, buy_other, continue_times, continue_video_sw,
             continue_video_ck, lucky_video_ck, daily_double_sw, daily_double_ck, gaming_video_ck,
             win_video_ck)

}  // namespace KelvoGame::Bubble
