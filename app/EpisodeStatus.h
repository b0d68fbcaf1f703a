#pragma once
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// An episode's saved state, "EpisodeStatus/ES_<n>.bin", with totals over its levels that are worked
// out again at every load and not saved.
struct EpisodeStatus {
    int m_episodeName = 0;
    bool m_isUnlock = false;
    float m_timeLeftToUnlock = 0.0f;  // never changed
    int m_coinUsedToUnlocked = 0;
    float m_timeUsedToUnlocked = 0.0f;
    int m_starCount = 0;  // best stars summed over the unlocked levels
    int m_unlockedLevelCount = 0;
    bool m_isAllLevelUnlocked = false;
    int m_passLevelCount = 0;       // unlocked levels won at least once
    bool m_isAllLevelPass = false;  // every level won at least once
    int m_version = 0;

    bool operator==(const EpisodeStatus&) const = default;
};
KELVO_RECORD(EpisodeStatus, m_episodeName, m_isUnlock, m_timeLeftToUnlock, m_coinUsedToUnlocked,
             m_timeUsedToUnlocked, m_version)

}  // namespace KelvoGame::Bubble
