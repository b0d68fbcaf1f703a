#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// Until the level-select screens exist: once the level select is ready, one button per unlocked
// level; a tap opens the level's start popup.
class LevelListShell : public engine::Behaviour {
public:
    static constexpr int MaxShownLevels = 10;
    static constexpr float RowSpacing = 0.8f;  // world units between two buttons

    // False for a level that is locked or does not read.
    bool PlayLevel(int levelName);

private:
    void Update() override;

    bool m_isBuilt = false;
};

}  // namespace KelvoGame::Bubble
