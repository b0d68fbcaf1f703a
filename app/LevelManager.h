#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/EpisodeInfo.h"
#include "app/LevelItemInfo.h"
#include "board/GameResultType.h"
#include "board/LevelHeaderAsset.h"
#include "board/LevelItemFullDefinition.h"
#include "core/Singleton.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble {

// The levels and episodes with their saved status, a kernel service. On its first frame it reads the
// level header and every saved status over a few frames (the start-up waits for m_levelInfoIsLoaded),
// opens what the saved progress has earned, and from then on saves every change of a status at once.
// Statuses only move forward: nothing locks a level or an episode again.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* LevelStatusFolder = "LevelStatus";
    static constexpr const char* EpisodeStatusFolder = "EpisodeStatus";
    static constexpr int LevelsPerLoadFrame = 50;

    // Read-only for others. Level n is m_levelItemInfoList[n - 1], episode n m_episodeInfoList[n - 1].
    std::vector<LevelItemInfo> m_levelItemInfoList;
    std::vector<EpisodeInfo> m_episodeInfoList;
    bool m_levelInfoIsLoaded = false;
    // The level header could not be read: the level states will not load until LoadLevelInfo again.
    bool m_levelInfoFailed = false;
    int m_lastUnlockLevelName = 1;  // the highest unlocked level
    // Paths relative to the data folder; {0} is the number without padding.
    std::string m_persistentLevelStatusFolderPattern;
    std::string m_persistentEpisodeStatusFolderPattern;

    // Null outside 1 to the count.
    LevelItemInfo* GetlevelInfo(int levelName);
    LevelItemStatus* GetLevelStatus(int levelName);
    EpisodeInfo* GetEpisodeInfo(int episodeName);
    int GetLastLevelName() const { return static_cast<int>(m_levelItemInfoList.size()); }
    int GetLastUnlockedEpisodeName() const;

    // The level's definition, read anew at each call; null when it is missing or fails its checks.
    std::shared_ptr<LevelItemFullDefinition> LoadLevel(int levelName) const;

    // Opens the level when its coin price is covered by `coinToUnlock` (the caller takes the coins), its
    // waiting time is over, or it has no price; true when it is open afterwards, false for no such level
    // or a price not met. Opening it opens its episode too, unless that episode is to be continued.
    bool UnLockLevel(int levelName, int coinToUnlock);
    // False for no such episode or an open one; an episode to be continued is refused with an error.
    bool UnLockEpisode(int episodeName, float withTime, int withCoin);
    // Records a finished play: bests and wins for Win, a loss for any other result; saved at once.
    void UpdateLevelStatus(int levelName, GameResultType resultType, int score, int stars);

    bool SaveLevelItemStatus(const LevelItemStatus& status) const;
    bool SaveEpisodeStatus(const EpisodeStatus& status) const;
    // Reads the header and the statuses again from the next frame on.
    void LoadLevelInfo();

private:
    void Awake() override;
    void Start() override;

    engine::Routine LoadLevelInfoCoroutine();
    LevelItemStatus ReadLevelStatus(int levelName) const;
    EpisodeStatus ReadEpisodeStatus(int episodeName) const;
    void OpenLevelsUpToLastUnlocked();
    void UpdateEpisodeTotals(EpisodeInfo& episode);
    void OpenEarnedEpisodes();
    // Unlocks and saves a locked episode unless it is to be continued; true when it did.
    bool OpenEpisode(EpisodeInfo& episode, float withTime, int withCoin);
};

}  // namespace KelvoGame::Bubble
