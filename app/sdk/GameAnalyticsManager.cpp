/*
 * Turns game progress into reports for two receivers: the Android layer, reached through the
 * advert front, and AnalyticsService. Entering, passing and failing a level go to both under the
 * same text key; user events and the player level go only to the Android layer, and scene entries
 * only to AnalyticsService. The front is looked up anew for each report to the Android layer, so a
 * missing front drops that part and leaves the rest working.
 */
#include "app/sdk/GameAnalyticsManager.h"

#include "app/sdk/AnalyticsService.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/EnumNameTable.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Analytics {
namespace {

using Event = GameAnalyticsManager::EventName;
using Status = AnalyticsService::ProgressionStatus;

// A new member of EventName needs a row here as well; OnEvent finds the text by value and refuses
// a member without one.
constexpr EnumName<Event> kEventNames[] = {
    {Event::event_fb_dialog_close, "event_fb_dialog_close"},
    {Event::event_fb_dialog_login, "event_fb_dialog_login"},
    {Event::event_open_sid_panel, "event_open_sid_panel"},
    {Event::event_sid_challenge_panel, "event_sid_challenge_panel"},
    {Event::event_sid_clk_invite, "event_sid_clk_invite"},
    {Event::event_sid_clk_rate, "event_sid_clk_rate"},
    {Event::event_sid_clk_fb_login, "event_sid_clk_fb_login"},
    {Event::event_sid_msg_panel, "event_sid_msg_panel"},
    {Event::event_sig_fb_panel, "event_sig_fb_panel"},
    {Event::event_fb_first_login, "event_fb_first_login"},
    {Event::event_show_invite_dialog, "event_show_invite_dialog"},
    {Event::event_show_fb_dialog, "event_show_fb_dialog"},
    {Event::event_icon_adv_clk, "event_icon_adv_clk"},
    {Event::event_min_luck_spinner_clk, "event_min_luck_spinner_clk"},
    {Event::event_clk_free_luck_spinner, "event_clk_free_luck_spinner"},
    {Event::event_clk_close_luck_isFree, "event_clk_close_luck_isFree"},
    {Event::event_clk_close_luck_onlyopen, "event_clk_close_luck_onlyopen"},
    {Event::event_video_dialog_clk_play, "event_video_dialog_clk_play"},
    {Event::event_fun_dialog_clk_rate, "event_fun_dialog_clk_rate"},
    {Event::evt_fun_dialog_only_clk_close, "evt_fun_dialog_only_clk_close"},
    {Event::event_unlock_stage_clk, "event_unlock_stage_clk"},
    {Event::event_start_game_dialog_clk_login, "event_start_game_dialog_clk_login"},
    {Event::event_start_game_dialog_clk_invite, "event_start_game_dialog_clk_invite"},
    {Event::event_start_game_open_giftbox, "event_start_game_open_giftbox"},
};

constexpr EnumNameTable<Event> kEventTable{kEventNames};

// The Android layer's side; none once the front is gone at quit.
SdkSupportNS::SdkPlatform* Bridge() {
    // The pointer is borrowed from the front, so callers use it at once and do not store it.
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    return front ? &front->GetAdInstance() : nullptr;
}

}  // namespace

// The number goes into the key unchanged, so level 0 is level-0; the shift by one belongs to
// SetPlayerLevel alone.
std::string GameAnalyticsManager::LevelKey(int levelName) {
    return "level-" + std::to_string(levelName);
}

void GameAnalyticsManager::OnEvent(EventName name) {
    const std::optional<std::string_view> text = kEventTable.NameOf(name);
    if (!text) {
        engine::Log::Error("OnEvent: no user event ", static_cast<int32_t>(name));
        return;
    }
    if (SdkSupportNS::SdkPlatform* bridge = Bridge()) bridge->OnUserEvent(std::string(*text));
}

void GameAnalyticsManager::EnterLevel(int levelName) {
    const std::string key = LevelKey(levelName);
    if (SdkSupportNS::SdkPlatform* bridge = Bridge()) bridge->EnterLevel(key);
    // Start is recorded with AnalyticsService even when there is no bridge.
    AnalyticsService::AddProgressionEvent(Status::Start, key);
}

// Uses the key that EnterLevel sends for the same number, so the end of an attempt can be matched
// with its start.
void GameAnalyticsManager::PassLevel(int levelName) {
    const std::string key = LevelKey(levelName);
    if (SdkSupportNS::SdkPlatform* bridge = Bridge()) bridge->PassLevel(key);
    AnalyticsService::AddProgressionEvent(Status::Complete, key);
}

void GameAnalyticsManager::FailLevel(int levelName) {
    const std::string key = LevelKey(levelName);
    if (SdkSupportNS::SdkPlatform* bridge = Bridge()) bridge->FailLevel(key);
    AnalyticsService::AddProgressionEvent(Status::Fail, key);
}

void GameAnalyticsManager::SetPlayerLevel(int levelName) {
    // A level numbered from 0 becomes a count from 1: 11 goes out as 12, while LevelKey(11) still
    // gives level-11.
    if (SdkSupportNS::SdkPlatform* bridge = Bridge()) bridge->SetPlayerLevel(levelName + 1);
}

void GameAnalyticsManager::EnterScene(std::string_view sceneName) {
    AnalyticsService::AddDesignEvent("EnterScene:" + std::string(sceneName));
}

}  // namespace KelvoGame::Analytics
