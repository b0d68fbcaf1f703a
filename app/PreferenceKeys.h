#pragma once
#include <string_view>

namespace KelvoGame::Bubble {

// The preference keys of the whole game, so that every reader and writer of a key spells it the same.
// "int" keys hold 32-bit integers; the comment gives the type, the default and who writes the key.
// Keys made from a name: the item count "GI_" + item name (InventoryUtil::GetItemName), the item unlock
// "GI_Unlock_" + item name (GameItemUtil::GetItemLockedKey), the tutorial popup mark popup name +
// "Toturial" (Player::ToturialTypeShowed). "PlayCount", "LastShowAdPlayCount", "UnlimitedLifeTime",
// "OpenMode" and "LastShowFreeVideoPlayCount" are the named keys of GameDataManager.
namespace PreferenceKeys {
// Prefixes.
inline constexpr std::string_view ItemCountPrefix = "GI_";
inline constexpr std::string_view ItemUnlockPrefix = "GI_Unlock_";
inline constexpr std::string_view PopupToturialSuffix = "Toturial";
inline constexpr std::string_view TutorialPrefix = "Tutorial_";  // + tutorial number: int, 1 when done
inline constexpr std::string_view OnceEventPrefix = "Key_";      // + attribution token: int, 1 when sent

// The profile.
inline constexpr std::string_view IsPushLevelCompleted = "IsPushLevelCompleted";  // int 0; 1: reported
inline constexpr std::string_view RecordUserRatedLevel = "RecordUserRatedLevel";  // int 0; only raised
inline constexpr std::string_view RecordPlayVideoCount = "RecordPlayVideoCount";  // int 0
inline constexpr std::string_view IsFirstOpenGiftbox = "IsFirstOpenGiftbox";      // int 1; 0 once opened
inline constexpr std::string_view IsFirstShowTask = "IsFirstShowTask";  // int; written 0, never read
// int 0; 1 once the first-run amounts of Coin, Gem and Heart were given, so they are given once.
inline constexpr std::string_view FirstRunItemsGiven = "FirstRunItemsGiven";

// Audio: int 0; not 0 mutes.
inline constexpr std::string_view MusicMute = "Music_Mute";
inline constexpr std::string_view SfxMute = "Sfx_Mute";

// Adverts and the more-games button.
inline constexpr std::string_view LastPlayVideoTimeKey = "lastPlayVideoTimeKey";            // string ""
inline constexpr std::string_view AdGameMore = "AdGameMore";                                // int 1
inline constexpr std::string_view RemainTimeForGameMore = "RemainTimeForGameMore";          // float 0
inline constexpr std::string_view CurrentSystemTimeGameMore = "CurrentSystemTimeGameMore";  // string "-1"

// Menus and the level select.
inline constexpr std::string_view PlayWinLevelName = "PlayWinLevelName";  // int -1; presence tested first
inline constexpr std::string_view LastPlayVideoCountInOneDay = "lastPlayVideoCountInOneDay";  // int 0
inline constexpr std::string_view LastPlayVideoDate = "lastPlayVideoDate";                    // string ""
}  // namespace PreferenceKeys

}  // namespace KelvoGame::Bubble
