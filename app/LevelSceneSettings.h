#pragma once
#include "app/SceneSettings.h"
#include "board/GameResultType.h"

namespace KelvoGame::Bubble {

// From a finished or abandoned play back to the level select.
class LevelSceneSettings : public SceneSettings {
public:
    bool m_isFromGamePlay = false;
    GameResultType m_resultType = GameResultType::None;
    bool m_isQuitFromMenu = false;  // left from the pause menu
    int m_levelName = 0;            // the level just played
};

}  // namespace KelvoGame::Bubble
