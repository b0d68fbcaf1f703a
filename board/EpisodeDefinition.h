#pragma once
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// An episode's entry in the level header: the levels from m_levelNameStart up to, not including,
// m_levelNameEnd.
struct EpisodeDefinition {
    int m_episodeName = 0;
    int m_levelNameStart = 0;
    int m_levelNameEnd = 0;
    int m_coinToUnlock = 0;  // an episode with a price can never be unlocked
    int m_starToUnlock = 0;
    int m_timeToUnlock = 0;
    bool m_isTBC = false;  // "to be continued": never unlocked

    int GetLevelCount() const { return m_levelNameEnd - m_levelNameStart; }
};
KELVO_RECORD(EpisodeDefinition, m_episodeName, m_levelNameStart, m_levelNameEnd, m_coinToUnlock,
             m_starToUnlock, m_timeToUnlock, m_isTBC)

}  // namespace KelvoGame::Bubble
