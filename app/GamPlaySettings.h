#pragma once
#include <memory>
#include <vector>

#include "app/LevelItemStatus.h"
#include "app/SaleItemInfo.h"
#include "app/SceneSettings.h"
#include "board/LevelItemFullDefinition.h"

namespace KelvoGame::Bubble {

// From the level select's start popup to the play scene.
class GamPlaySettings : public SceneSettings {
public:
    int m_levelName = 0;  // the level to play
    // Null until the level select reads it.
    std::shared_ptr<LevelItemFullDefinition> m_levelDefinition;
    LevelItemStatus m_levelStatus;
    std::vector<SaleItemInfo::Item> m_preGameBooster;  // chosen in the start popup
};

}  // namespace KelvoGame::Bubble
