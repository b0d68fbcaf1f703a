#pragma once
#include "tools/artgen/ArtWriter.h"

namespace tools::art {

// White particle textures (tinted by the particle colour at run time), the combo digits and word, and
// the praise words: Sprites/Particles/, Sprites/Combo/, Sprites/Praise/.
void WriteEffects(ArtWriter& out);

}  // namespace tools::art
