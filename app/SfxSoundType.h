/*
 * Defines the game's sounds once, as a macro list that both the enum below and the name table
 * behind SfxSoundEventName expand. Because the two expansions run through the same entries in the
 * same order, a sound's enum value is also its index in the table: Sfx_BlackHole_Absorb is 1 in
 * both. Start has to stay first and End last, since the lookup accepts just the values strictly
 * between them. An entry's spelling, including its case, becomes the event name as text, so
 * renaming a sound also changes the event looked up for it.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace KelvoGame::Bubble {

// The game's sounds, valued 0 to 70 in this order; a member's name is the audio event it posts. Start and
// End are markers, not sounds.
#define KELVO_SFX_SOUND_TYPES(X) \
    X(Start)                     \
    X(Sfx_BlackHole_Absorb)      \
    X(Sfx_Bucket_Bounce)         \
    X(Sfx_Bucket_Plop)           \
    X(Sfx_Destroy_BlackHole)     \
    X(Sfx_Destroy_Cloud)         \
    X(Sfx_DragonFly_Bounce)      \
    X(Sfx_Extra_Bubble_Hit)      \
    X(Sfx_Lightning)             \
    X(Sfx_Match_Fail)            \
    X(Sfx_Match_Success_Few)     \
    X(Sfx_Match_Success_Large)   \
    X(Sfx_Match_Success_Medium)  \
    X(Sfx_Shield_Break)          \
    X(Sfx_Shield_Color)          \
    X(Sfx_Shoot_Bubble)          \
    X(Sfx_Wall_Bounce)           \
    X(Sfx_Wheel_Creak)           \
    X(Sfx_Windmill_Move)         \
    X(Sfx_5_Move_Left)           \
    X(Sfx_Small_Explosion)       \
    X(Sfx_Generate_Bubble)       \
    X(Sfx_Explosion)             \
    X(Sfx_DragonFly_In)          \
    X(Sfx_DragonFly_Out)         \
    X(Sfx_Chameleon_Color)       \
    X(Sfx_Bubble_Swipe)          \
    X(Sfx_Ice_Break)             \
    X(Sfx_Wood_Break)            \
    X(Sfx_Game_Lose)             \
    X(Sfx_Game_Win)              \
    X(Sfx_Fire_Shoot)            \
    X(Sfx_Dragon_Fly)            \
    X(Sfx_Get_Star)              \
    X(Sfx_DragonFly_Bounce_1)    \
    X(Sfx_DragonFly_Bounce_2)    \
    X(Sfx_DragonFly_Bounce_3)    \
    X(Sfx_DragonFly_Bounce_4)    \
    X(Sfx_DragonFly_Bounce_5)    \
    X(Sfx_DragonFly_Bounce_6)    \
    X(Sfx_DragonFly_Bounce_7)    \
    X(Sfx_DragonFly_Bounce_8)    \
    X(Sfx_DragonFly_Bounce_9)    \
    X(Sfx_Award_Bubble)          \
    X(Sfx_Animal_Save)           \
    X(Sfx_Generic_Button_1)      \
    X(Sfx_Generic_Button_2)      \
    X(Sfx_Magic_Bottle)          \
    X(Sfx_Skill_Assimilate)      \
    X(Sfx_Skill_Burn)            \
    X(Sfx_Skill_Ice)             \
    X(Sfx_Win_A_Prize)           \
    X(Sfx_Bubble_Hit)            \
    X(Sfx_Collect_Diamon)        \
    X(Sfx_Combo_1)               \
    X(Sfx_Combo_2)               \
    X(Sfx_Combo_3)               \
    X(Sfx_Combo_4)               \
    X(Sfx_Game_Lose_2)           \
    X(Sfx_Win_Star_Down)         \
    X(Sfx_Get_Star_01)           \
    X(Sfx_Get_Star_02)           \
    X(Sfx_Get_Star_03)           \
    X(Sfx_Show_Dialog)           \
    X(sfx_cheerup_good)          \
    X(sfx_cheerup_exciting)      \
    X(sfx_cheerup_wonderful)     \
    X(sfx_cheerup_great)         \
    X(sfx_bubble_shoot)          \
    X(sfx_save_animal)           \
    X(End)

// Values come from position alone, so inserting or moving an entry shifts those after it, and a
// number stored earlier would then mean another sound. A sound added right before End leaves the
// existing sounds' values alone and moves End from 70 to 71.
enum class SfxSoundType : int32_t {
#define KELVO_SFX_MEMBER(name) name,
    KELVO_SFX_SOUND_TYPES(KELVO_SFX_MEMBER)
#undef KELVO_SFX_MEMBER
};

// The event name of a sound; empty for the markers and for values without a member.
std::string_view SfxSoundEventName(SfxSoundType type);

}  // namespace KelvoGame::Bubble
