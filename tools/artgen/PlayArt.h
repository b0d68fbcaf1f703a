#pragma once
#include "tools/artgen/ArtWriter.h"

namespace tools::art {

// The pieces of the play screen: turret, aim dot, ammo slots, the side pieces beside the walls, the roof
// beam and the top and bottom bars: Sprites/Play/.
void WritePlayPieces(ArtWriter& out);

}  // namespace tools::art
