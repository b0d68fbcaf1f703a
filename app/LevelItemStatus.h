#pragma once
#include "board/GameResultType.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// A level's saved progress, "LevelStatus/LS_<n>.bin". A new status is locked with nothing played.
struct LevelItemStatus {
    int m_levelName = 0;
    int m_highestScore = 0;  // best winning score
    int m_lastScore = 0;
    int m_highestStars = 0;  // best stars of a win, 0 to 3
    int m_lastStars = 0;
    bool m_isUnlocked = false;
    float m_timeLeftToUnlock = 0.0f;  // seconds before a time-priced level may open; nothing counts it down
    int m_coinUsedToUnlocked = 0;
    GameResultType m_lastPlayResult = GameResultType::None;
    int m_winCount = 0;
    int m_loseCount = 0;  // plays that did not end in a win
    int m_version = 0;

    int m_playCount() const { return m_winCount + m_loseCount; }

    bool operator==(const LevelItemStatus&) const = default;
};
KELVO_RECORD(LevelItemStatus, m_levelName, m_highestScore, m_lastScore, m_highestStars, m_lastStars,
             m_isUnlocked, m_timeLeftToUnlock, m_coinUsedToUnlocked, m_lastPlayResult, m_winCount,
             m_loseCount, m_version)

}  // namespace KelvoGame::Bubble
