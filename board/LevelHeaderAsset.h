#pragma once
#include <vector>

#include "board/EpisodeDefinition.h"
#include "board/LevelItemDefinition.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The file "LevelData/LevelHeader": level n is m_levels[n - 1], episode n is m_episodes[n - 1].
struct LevelHeaderAsset {
    std::vector<LevelItemDefinition> m_levels;
    std::vector<EpisodeDefinition> m_episodes;
};
KELVO_RECORD(LevelHeaderAsset, m_levels, m_episodes)

}  // namespace KelvoGame::Bubble
