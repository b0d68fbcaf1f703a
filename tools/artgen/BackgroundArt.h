#pragma once
#include "tools/artgen/ArtWriter.h"

namespace tools::art {

// The full-screen pictures the game reads as files (menu, loading, level select, day and night play)
// and the tiles of the world map.
void WriteBackgrounds(ArtWriter& out);

}  // namespace tools::art
