#pragma once

namespace KelvoGame::Bubble {

// The kinds of content scene.
class SceneInfo {
public:
    enum class Type : int { None = 0, Level = 1, GamePlay = 2, MainMenu = 3 };
};

}  // namespace KelvoGame::Bubble
