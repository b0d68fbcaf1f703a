#pragma once
#include <filesystem>

#include "tools/soundgen/Synth.h"

namespace tools::sound {

// 16-bit mono PCM at the game's sample rate; samples are clamped to [-1, 1].
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace tools::sound
