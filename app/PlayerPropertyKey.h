#pragma once
#include <string_view>

namespace KelvoGame::Bubble {

// Preference key names that nothing reads or writes. The game's
// keys are in PreferenceKeys; the mutes it uses are "Music_Mute" and "Sfx_Mute".
struct PlayerPropertyKey {
    PlayerPropertyKey() = delete;

    static constexpr std::string_view MUSIC_MUTE_KEY = "MusicMuteKey";
    static constexpr std::string_view SOUNED_EFFECT_MUTE_KEY = "SoundEffectMuteKey";
    static constexpr std::string_view MAP_SCROLL_POS_KEY = "MapScrollPosKey";
    static constexpr std::string_view GAME_STORY_LINE_KEY = "GameStoryLineKey";
    static constexpr std::string_view HEART_COUNT_DOWN_TIME_KEY = "HeartCountDownTimeKey";
    static constexpr std::string_view LUCKRoll_COUNT_DOWN_TIME_KEY = "LuckyRollCountDownTimeKey";
    static constexpr std::string_view LUCKRoll_COUNT_DOWN_OVER_KEY = "LuckyRollCountDownOverKey";
    static constexpr std::string_view DISCOUNT_INFO_OVERTIME_KEY = "DiscountInfoOverTimeKey";
    static constexpr std::string_view DISCOUNT_INFO_COUNTDOWN_KEY = "DiscountInfoCountDownKey";
    static constexpr std::string_view FROM_PUSH_LANCHER_KEY = "FromPushTypeKey";
};

}  // namespace KelvoGame::Bubble
