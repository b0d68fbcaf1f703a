#pragma once

namespace KelvoGame::Bubble {

// The kinds of content scene.
class SceneInfo {
public:
    enum class Type : int { None = 0, Level = 1, GamePlay = 2, MainMenu = 3 };

    // The registered scene name of a kind; null for None and for values outside the enum.
    static const char* SceneTypeToName(Type type);
};

}  // namespace KelvoGame::Bubble
