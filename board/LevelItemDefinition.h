#pragma once
#include "board/GameModeType.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// A level's entry in the level header. Its position in the header, not m_levelName, numbers it.
struct LevelItemDefinition {
    int m_levelName = 0;
    int m_coinToUnlock = 0;  // 0: no coin price
    int m_timeToUnlock = 0;  // 0: no waiting
    GameModeType m_mode = GameModeType::CLASSIC;
    int m_episodeName = 0;
};
KELVO_RECORD(LevelItemDefinition, m_levelName, m_coinToUnlock, m_timeToUnlock, m_mode, m_episodeName)

}  // namespace KelvoGame::Bubble
