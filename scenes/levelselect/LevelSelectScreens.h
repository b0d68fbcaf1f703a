#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::LevelSelect {
class LevelGame;
}

namespace KelvoGame::Bubble {

// The level select's world map under `root`: the map camera's scroller with the map, its streamed
// tiles, the episodes with one anchor per level along the road, the clouds over the levels still to
// come, the marker and the icon pool's template; the screen's canvas (coin bar, side panel, input
// blocker) and the world-map screen beside the controller.
void BuildWorldMap(engine::Transform* root, LevelSelect::LevelGame* game);

// The level select's paged grid under `root`: the streamed background picture on the UI camera, and
// the screen's canvas with the level panel (a pager of 5 x 4 level buttons, a mark per page), the
// back button, the coin bar and the side panel; the grid screen beside the controller.
void BuildLevelGrid(engine::Transform* root, LevelSelect::LevelGame* game);

}  // namespace KelvoGame::Bubble
