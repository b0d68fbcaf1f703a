#pragma once
#include "board/LevelItemFullDefinition.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The file of one level: "LevelData/Level_<n>".
struct LevelItemFullDefinitionAsset {
    LevelItemFullDefinition m_level;
};
KELVO_RECORD(LevelItemFullDefinitionAsset, m_level)

}  // namespace KelvoGame::Bubble
