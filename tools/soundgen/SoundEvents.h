#pragma once
#include <span>
#include <string_view>

#include "app/audio/SfxEventNames.h"

namespace tools::sound {

// The game's sound effect events, in the order of their sound type values 1 to 69 (0 and 70 are
// markers with no sound): the game's own table.
inline constexpr std::span<const std::string_view> kSfxEvents =
    std::span(KelvoGame::Bubble::Audio::kSfxSoundTypeEventName).subspan(1);

// The music tracks, by the names the music switch selects.
inline constexpr std::string_view kMenuMusic = "Music_Level";
inline constexpr std::string_view kPlayMusic = "Music_GamePlay";

// The bank, under the resources, and the groups the sound settings mute.
inline constexpr std::string_view kBankPath = "Resources/Audio/SoundBank.json";
inline constexpr std::string_view kPlayGroup = "Audio_PlaySceneSfx";
inline constexpr std::string_view kDialogGroup = "Audio_DialogSfx";

inline constexpr int kSampleRate = 44100;

}  // namespace tools::sound
