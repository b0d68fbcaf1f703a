#pragma once
#include "tools/soundgen/Synth.h"

namespace tools::sound {

// The two music loops. Each ends where it begins, so it can repeat without a seam.
Samples ComposeMenuLoop();  // calm: F major, 80 beats a minute, 24 s
Samples ComposePlayLoop();  // lively: C major, 120 beats a minute, 24 s

}  // namespace tools::sound
