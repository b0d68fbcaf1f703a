#pragma once
#include <array>
#include <string_view>

namespace tools::sound {

// The game's sound effect events, in the order of their sound type values 1 to 69 (0 and 70 are
// markers with no sound). The names are the event names the game posts, spelling kept.
inline constexpr std::array<std::string_view, 69> kSfxEvents = {
    "Sfx_BlackHole_Absorb",
    "Sfx_Bucket_Bounce",
    "Sfx_Bucket_Plop",
    "Sfx_Destroy_BlackHole",
    "Sfx_Destroy_Cloud",
    "Sfx_DragonFly_Bounce",
    "Sfx_Extra_Bubble_Hit",
    "Sfx_Lightning",
    "Sfx_Match_Fail",
    "Sfx_Match_Success_Few",
    "Sfx_Match_Success_Large",
    "Sfx_Match_Success_Medium",
    "Sfx_Shield_Break",
    "Sfx_Shield_Color",
    "Sfx_Shoot_Bubble",
    "Sfx_Wall_Bounce",
    "Sfx_Wheel_Creak",
    "Sfx_Windmill_Move",
    "Sfx_5_Move_Left",
    "Sfx_Small_Explosion",
    "Sfx_Generate_Bubble",
    "Sfx_Explosion",
    "Sfx_DragonFly_In",
    "Sfx_DragonFly_Out",
    "Sfx_Chameleon_Color",
    "Sfx_Bubble_Swipe",
    "Sfx_Ice_Break",
    "Sfx_Wood_Break",
    "Sfx_Game_Lose",
    "Sfx_Game_Win",
    "Sfx_Fire_Shoot",
    "Sfx_Dragon_Fly",
    "Sfx_Get_Star",
    "Sfx_DragonFly_Bounce_1",
    "Sfx_DragonFly_Bounce_2",
    "Sfx_DragonFly_Bounce_3",
    "Sfx_DragonFly_Bounce_4",
    "Sfx_DragonFly_Bounce_5",
    "Sfx_DragonFly_Bounce_6",
    "Sfx_DragonFly_Bounce_7",
    "Sfx_DragonFly_Bounce_8",
    "Sfx_DragonFly_Bounce_9",
    "Sfx_Award_Bubble",
    "Sfx_Animal_Save",
    "Sfx_Generic_Button_1",
    "Sfx_Generic_Button_2",
    "Sfx_Magic_Bottle",
    "Sfx_Skill_Assimilate",
    "Sfx_Skill_Burn",
    "Sfx_Skill_Ice",
    "Sfx_Win_A_Prize",
    "Sfx_Bubble_Hit",
    "Sfx_Collect_Diamon",
    "Sfx_Combo_1",
    "Sfx_Combo_2",
    "Sfx_Combo_3",
    "Sfx_Combo_4",
    "Sfx_Game_Lose_2",
    "Sfx_Win_Star_Down",
    "Sfx_Get_Star_01",
    "Sfx_Get_Star_02",
    "Sfx_Get_Star_03",
    "Sfx_Show_Dialog",
    "sfx_cheerup_good",
    "sfx_cheerup_exciting",
    "sfx_cheerup_wonderful",
    "sfx_cheerup_great",
    "sfx_bubble_shoot",
    "sfx_save_animal",
};

// The music tracks, by the names the music switch selects.
inline constexpr std::string_view kMenuMusic = "Music_Level";
inline constexpr std::string_view kPlayMusic = "Music_GamePlay";

// The bank, under the resources, and the groups the sound settings mute.
inline constexpr std::string_view kBankPath = "Resources/Audio/SoundBank.json";
inline constexpr std::string_view kPlayGroup = "Audio_PlaySceneSfx";
inline constexpr std::string_view kDialogGroup = "Audio_DialogSfx";

inline constexpr int kSampleRate = 44100;

}  // namespace tools::sound
