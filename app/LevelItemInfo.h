#pragma once
#include "app/LevelItemStatus.h"
#include "board/LevelItemDefinition.h"

namespace KelvoGame::Bubble {

// One level: its header entry and its saved status.
struct LevelItemInfo {
    int m_levelName = 0;  // position in the level list + 1
    LevelItemDefinition m_definition;
    LevelItemStatus m_status;
};

}  // namespace KelvoGame::Bubble
