#pragma once

namespace KelvoGame::Bubble {

// The two builds of the play scene's booster bar: the side bar of the boosters the player owns, which
// slides out when the level starts (the game's), or the fixed bar of every booster kind, which offers
// a booster for coins when none is left.
enum class BoosterBarStyle { Side, Fixed };

}  // namespace KelvoGame::Bubble
