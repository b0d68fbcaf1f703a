#pragma once

namespace KelvoGame::Bubble {

// The two builds of the level-select scene: the scrolling world map (the game's) or the paged grid.
enum class LevelSelectStyle { WorldMap, Grid };

}  // namespace KelvoGame::Bubble
