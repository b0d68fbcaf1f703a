#pragma once
#include "engine/scene/World.h"

namespace KelvoGame::Bubble {

// Opens one level in the play scene as soon as the game has a scene up and no switch pending, with the
// settings the level select would hand over.
class LevelLauncher {
public:
    explicit LevelLauncher(int levelName) : m_levelName(levelName) {}

    // After each frame; asks once.
    void Frame();
    bool Launched() const { return m_launched; }

private:
    int m_levelName;
    bool m_launched = false;
};

}  // namespace KelvoGame::Bubble
