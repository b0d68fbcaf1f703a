#pragma once
#include <string>
#include <string_view>

#include "tools/soundgen/Synth.h"

namespace tools::sound {

struct SoundEffect {
    Samples samples;
    double volume;           // the bank's playback volume
    std::string_view group;  // the mute group it belongs to
};

// The synthesised sound of one event; throws for a name it has no sound for.
SoundEffect MakeSoundEffect(std::string_view event);

}  // namespace tools::sound
