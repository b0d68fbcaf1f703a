/*
 * Joins the level header with the saved statuses and writes each later status change to its file.
 * Awake prepares the folders and path patterns that the load started by Start needs. The load is a
 * routine spread over frames: it fills both lists, opens what earlier progress has earned,
 * recounts the episode totals and sets m_levelInfoIsLoaded last. From then on UnLockLevel and
 * UpdateLevelStatus change the statuses inside the lists and keep the episode counts in step, so
 * no recount is needed during play.
 */
#include "app/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/SavedRecordFile.h"
#include "board/LevelAssets.h"
#include "engine/runtime/Log.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

namespace {

constexpr int kMaxStars = 3;

// The pattern must contain "{0}": "LevelStatus/LS_{0}.bin" with 12 gives "LevelStatus/LS_12.bin".
std::string FilePath(const std::string& pattern, int number) {
    std::string path = pattern;
    path.replace(path.find("{0}"), 3, std::to_string(number));
    return path;
}

// True when the value had to change.
template <typename T>
bool Replace(T& value, T wanted) {
    if (value == wanted) return false;
    value = wanted;
    return true;
}

// Saved files come from outside: values no play can produce are put back in range, so that totals
// and star counts stay sane. True when something had to change.
bool Repair(LevelItemStatus& status, int levelName) {
    // The number the file was looked up by wins over the one stored in it, because saving picks
    // the file from m_levelName. The |= steps do not short-circuit, so every field is checked even
    // after an earlier one changed.
    bool changed = Replace(status.m_levelName, levelName);
    changed |= Replace(status.m_highestStars, std::clamp(status.m_highestStars, 0, kMaxStars));
    changed |= Replace(status.m_lastStars, std::clamp(status.m_lastStars, 0, kMaxStars));
    changed |= Replace(status.m_winCount, std::max(status.m_winCount, 0));
    changed |= Replace(status.m_loseCount, std::max(status.m_loseCount, 0));
    // NaN compares false with everything, so the finite test is needed beside the range test.
    if (!std::isfinite(status.m_timeLeftToUnlock) || status.m_timeLeftToUnlock < 0.0f)
        changed |= Replace(status.m_timeLeftToUnlock, 0.0f);
    // The value is compared as a number because a file may hold one that matches no member of the
    // enum.
    const auto result = static_cast<int32_t>(status.m_lastPlayResult);
    if (result < 0 || result > static_cast<int32_t>(GameResultType::Surrender))
        changed |= Replace(status.m_lastPlayResult, GameResultType::None);
    return changed;
}

bool Repair(EpisodeStatus& status, int episodeName) {
    bool changed = Replace(status.m_episodeName, episodeName);
    for (float* time : {&status.m_timeLeftToUnlock, &status.m_timeUsedToUnlocked}) {
        if (!std::isfinite(*time) || *time < 0.0f) changed |= Replace(*time, 0.0f);
    }
    return changed;
}

// A status file that cannot be used is reported; the level or episode then starts afresh.
template <typename Status>
Status ReadStatus(const std::string& path, int number) {
    // Reads one status, falls back to a new one when the file is unusable, and puts it through the
    // Repair overload for its type.
    Status status;
    const SavedRecordFile::Found found = SavedRecordFile::Read(path, status);
    if (found == SavedRecordFile::Found::Unusable) {
        engine::Log::Warning(path, " and its backup hold no status; it starts afresh");
        status = Status{};
    }
    // A new status carries number 0, so Repair changes it too. The test for Record keeps that from
    // writing a file for a level that was never played.
    if (Repair(status, number) && found == SavedRecordFile::Found::Record) {
        // Written back, so the file holds what the game plays with and the warning comes once.
        engine::Log::Warning(path, " held values out of range; they were reset");
        SavedRecordFile::Write(path, status);
    }
    return status;
}

}  // namespace

// Runs before the load, which needs both patterns. A folder that cannot be created is logged
// through the error code instead of throwing, and the start-up goes on.
void LevelManager::Awake() {
    m_levelInfoIsLoaded = false;
    for (const char* folder : {LevelStatusFolder, EpisodeStatusFolder}) {
        std::error_code error;
        std::filesystem::create_directories(engine::DataFolder::Path() / folder, error);
        if (error) engine::Log::Error("cannot create the folder ", folder, ": ", error.message());
    }
    m_persistentLevelStatusFolderPattern = std::string(LevelStatusFolder) + "/LS_{0}.bin";
    m_persistentEpisodeStatusFolderPattern = std::string(EpisodeStatusFolder) + "/ES_{0}.bin";
    m_lastUnlockLevelName = 1;
}

void LevelManager::Start() {
    StartRoutine(LoadLevelInfoCoroutine());
}

void LevelManager::LoadLevelInfo() {
    // Stops a load still under way; two of them would fill the same lists in turns.
    StopAllRoutines();
    m_levelInfoIsLoaded = false;
    m_levelInfoFailed = false;
    StartRoutine(LoadLevelInfoCoroutine());
}

// The steps depend on each other: statuses are read first, then gaps are opened, then totals are
// counted, and last come the episodes that those totals have earned. The lists are incomplete
// between the yields, so other code must wait for m_levelInfoIsLoaded.
engine::Routine LevelManager::LoadLevelInfoCoroutine() {
    co_yield engine::Wait::NextFrame;
    std::optional<LevelHeaderAsset> header = LevelAssets::LoadHeader();
    if (!header) {
        m_levelInfoFailed = true;
        co_return;
    }

    // Cleared only after the header was read, so a failed reload leaves the earlier lists in
    // place. Pointers handed out by the getters end here.
    m_episodeInfoList.clear();
    for (size_t i = 0; i < header->m_episodes.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        m_episodeInfoList.push_back({number, header->m_episodes[i], ReadEpisodeStatus(number)});
    }
    co_yield engine::Wait::NextFrame;

    m_levelItemInfoList.clear();
    m_lastUnlockLevelName = 1;
    for (size_t i = 0; i < header->m_levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        m_levelItemInfoList.push_back({number, header->m_levels[i], ReadLevelStatus(number)});
        if (m_levelItemInfoList.back().m_status.m_isUnlocked)
            m_lastUnlockLevelName = std::max(m_lastUnlockLevelName, number);
        // With 50 levels per frame it yields after indexes 49, 99 and so on, which spreads the
        // file reads and keeps frames short.
        if (i % LevelsPerLoadFrame == LevelsPerLoadFrame - 1) co_yield engine::Wait::NextFrame;
    }
    co_yield engine::Wait::NextFrame;

    // Must precede the totals: UnLockLevel raises an episode's count as it opens a level, and the
    // recount from 0 then replaces that number instead of adding to it.
    OpenLevelsUpToLastUnlocked();
    for (EpisodeInfo& episode : m_episodeInfoList)
        UpdateEpisodeTotals(episode);
    OpenEarnedEpisodes();
    // Set last, since waiters take it as the sign that lists, totals and unlocks are ready.
    m_levelInfoIsLoaded = true;
}

LevelItemStatus LevelManager::ReadLevelStatus(int levelName) const {
    return ReadStatus<LevelItemStatus>(FilePath(m_persistentLevelStatusFolderPattern, levelName), levelName);
}

EpisodeStatus LevelManager::ReadEpisodeStatus(int episodeName) const {
    return ReadStatus<EpisodeStatus>(FilePath(m_persistentEpisodeStatusFolderPattern, episodeName),
                                     episodeName);
}

void LevelManager::OpenLevelsUpToLastUnlocked() {
    // Closes gaps without asking for a price: if levels 1, 2 and 5 are open, then 3 and 4 are
    // opened and saved. With no saved progress the last unlocked level is 1, which is how a new
    // player gets the first level.
    for (int n = 1; n <= m_lastUnlockLevelName && n <= GetLastLevelName(); ++n) {
        LevelItemInfo& level = *GetlevelInfo(n);
        if (!level.m_status.m_isUnlocked) {
            level.m_status.m_isUnlocked = true;
            SaveLevelItemStatus(level.m_status);
        }
        if (EpisodeInfo* episode = GetEpisodeInfo(level.m_definition.m_episodeName))
            OpenEpisode(*episode, 0.0f, 0);
    }
    // A won last level makes the next one due. It is offered 0 coins, so a level with only a coin
    // price stays closed. The pointer is null when the level list is empty.
    const LevelItemStatus* last = GetLevelStatus(m_lastUnlockLevelName);
    if (last && last->m_winCount > 0) UnLockLevel(m_lastUnlockLevelName + 1, 0);
}

// Recounts from the level statuses rather than trusting saved totals. The two all-level flags are
// computed only here, during the load; later unlocks and wins move just the counts.
void LevelManager::UpdateEpisodeTotals(EpisodeInfo& episode) {
    EpisodeStatus& status = episode.m_episodeStatus;
    status.m_unlockedLevelCount = 0;
    status.m_starCount = 0;
    status.m_passLevelCount = 0;
    status.m_isAllLevelUnlocked = true;
    status.m_isAllLevelPass = true;
    const EpisodeDefinition& range = episode.m_episodeDefinition;
    // The end is exclusive: start 1 and end 16 cover levels 1 to 15. The range must lie within the
    // level list, as GetLevelStatus gives null outside it.
    for (int n = range.m_levelNameStart; n < range.m_levelNameEnd; ++n) {
        const LevelItemStatus& level = *GetLevelStatus(n);
        if (level.m_isUnlocked) {
            ++status.m_unlockedLevelCount;
            status.m_starCount += level.m_highestStars;
            if (level.m_winCount > 0) ++status.m_passLevelCount;
        }
        status.m_isAllLevelUnlocked = status.m_isAllLevelUnlocked && level.m_isUnlocked;
        status.m_isAllLevelPass = status.m_isAllLevelPass && level.m_winCount > 0;
    }
}

// One pass is enough, because opening an episode or a level does not alter the pass flags that
// decide about the next episode.
void LevelManager::OpenEarnedEpisodes() {
    for (size_t i = 0; i < m_episodeInfoList.size(); ++i) {
        EpisodeInfo& episode = m_episodeInfoList[i];
        const EpisodeInfo* previous = i > 0 ? &m_episodeInfoList[i - 1] : nullptr;
        // Episode 1 needs no earlier progress, and an episode whose levels are all won must itself
        // be open.
        if (episode.m_episodeName == 1 || episode.m_episodeStatus.m_isAllLevelPass) {
            OpenEpisode(episode, 0.0f, 0);
        } else if (previous && previous->m_episodeStatus.m_isAllLevelPass && OpenEpisode(episode, 0.0f, 0)) {
            UnLockLevel(episode.m_episodeDefinition.m_levelNameStart, 0);
        }
    }
}

// The early return for an open episode keeps the coins and time recorded at its first opening from
// being overwritten.
bool LevelManager::OpenEpisode(EpisodeInfo& episode, float withTime, int withCoin) {
    // A to-be-continued episode is not playable yet, whatever the saved progress says.
    if (episode.m_episodeStatus.m_isUnlock || episode.m_episodeDefinition.m_isTBC) return false;
    EpisodeStatus& status = episode.m_episodeStatus;
    status.m_isUnlock = true;
    status.m_coinUsedToUnlocked = withCoin;
    status.m_timeUsedToUnlocked = withTime;
    SaveEpisodeStatus(status);
    return true;
}

LevelItemInfo* LevelManager::GetlevelInfo(int levelName) {
    // With 20 levels, 0 and 21 give null and 20 gives index 19.
    if (levelName < 1 || levelName > GetLastLevelName()) return nullptr;
    return &m_levelItemInfoList[static_cast<size_t>(levelName) - 1];
}

LevelItemStatus* LevelManager::GetLevelStatus(int levelName) {
    LevelItemInfo* info = GetlevelInfo(levelName);
    return info ? &info->m_status : nullptr;
}

EpisodeInfo* LevelManager::GetEpisodeInfo(int episodeName) {
    if (episodeName < 1 || episodeName > static_cast<int>(m_episodeInfoList.size())) return nullptr;
    return &m_episodeInfoList[static_cast<size_t>(episodeName) - 1];
}

// Gives 1 even when no episode is open or loaded.
int LevelManager::GetLastUnlockedEpisodeName() const {
    int last = 1;
    for (const EpisodeInfo& episode : m_episodeInfoList) {
        if (episode.m_episodeStatus.m_isUnlock) last = std::max(last, episode.m_episodeName);
    }
    return last;
}

std::shared_ptr<LevelItemFullDefinition> LevelManager::LoadLevel(int levelName) const {
    return LevelAssets::LoadLevel(levelName);
}

bool LevelManager::UnLockLevel(int levelName, int coinToUnlock) {
    LevelItemInfo* level = GetlevelInfo(levelName);
    if (!level) return false;
    LevelItemStatus& status = level->m_status;
    // Returning here keeps a repeated call from counting the level twice in its episode or
    // replacing the coins recorded for it.
    if (status.m_isUnlocked) return true;
    const int coinPrice = level->m_definition.m_coinToUnlock;
    const int timePrice = level->m_definition.m_timeToUnlock;
    // At a coin price of 100, an offer of 100 opens the level and 99 falls through to the other
    // branch. There a level with a time price opens once m_timeLeftToUnlock is 0 or less, and one
    // with neither price opens for nothing. The amount recorded is the offer, not the price.
    if (coinPrice >= 1 && coinToUnlock >= coinPrice) {
        status.m_coinUsedToUnlocked = coinToUnlock;
    } else if (!((timePrice >= 1 && status.m_timeLeftToUnlock <= 0.0f) ||
                 (coinPrice == 0 && timePrice == 0))) {
        return false;
    }
    status.m_isUnlocked = true;
    m_lastUnlockLevelName = std::max(m_lastUnlockLevelName, levelName);
    SaveLevelItemStatus(status);
    if (EpisodeInfo* episode = GetEpisodeInfo(level->m_definition.m_episodeName)) {
        // Keeps the total current without a recount; during the load's gap closing it is
        // overwritten by UpdateEpisodeTotals.
        ++episode->m_episodeStatus.m_unlockedLevelCount;
        // The level of an episode to be continued may open; its episode stays closed, without an error.
        if (!episode->m_episodeStatus.m_isUnlock && !episode->m_episodeDefinition.m_isTBC)
            UnLockEpisode(episode->m_episodeName, 0.0f, 0);
    }
    return true;
}

// Unlike OpenEpisode, which passes silently over an episode to be continued, this logs the
// refusal, so UnLockLevel tests for that case before calling.
bool LevelManager::UnLockEpisode(int episodeName, float withTime, int withCoin) {
    EpisodeInfo* episode = GetEpisodeInfo(episodeName);
    if (!episode || episode->m_episodeStatus.m_isUnlock) return false;
    if (episode->m_episodeDefinition.m_isTBC) {
        engine::Log::Error("Cannot unlock level marked with TBC");
        return false;
    }
    return OpenEpisode(*episode, withTime, withCoin);
}

void LevelManager::UpdateLevelStatus(int levelName, GameResultType resultType, int score, int stars) {
    LevelItemInfo* level = GetlevelInfo(levelName);
    if (!level) return;
    // Clamped first, so that neither the best stars nor the episode's star count can leave the
    // range of 0 to 3 per level.
    stars = std::clamp(stars, 0, kMaxStars);
    LevelItemStatus& status = level->m_status;
    EpisodeInfo* episode = GetEpisodeInfo(level->m_definition.m_episodeName);
    status.m_lastPlayResult = resultType;
    if (resultType == GameResultType::Win) {
        status.m_highestScore = std::max(status.m_highestScore, score);
        // Adds only the improvement: a best of 1 beaten by 3 adds 2 stars. It must run before
        // m_highestStars is raised, or the difference would be 0.
        if (episode && stars > status.m_highestStars)
            episode->m_episodeStatus.m_starCount += stars - status.m_highestStars;
        // Counts the level as passed at its first win only, so it has to read m_winCount before
        // the increment below.
        if (episode && status.m_winCount == 0) ++episode->m_episodeStatus.m_passLevelCount;
        status.m_highestStars = std::max(status.m_highestStars, stars);
        ++status.m_winCount;
    } else {
        ++status.m_loseCount;
    }
    // The last stars and score are kept for losses too, while the bests change only on a win.
    status.m_lastStars = stars;
    status.m_lastScore = score;
    // Only the level's file is written; the episode counts changed above are rebuilt from the
    // level statuses at the next load.
    SaveLevelItemStatus(status);
}

// The status's own m_levelName selects the file, so a copy with another number would overwrite
// that level's progress.
bool LevelManager::SaveLevelItemStatus(const LevelItemStatus& status) const {
    return SavedRecordFile::Write(FilePath(m_persistentLevelStatusFolderPattern, status.m_levelName), status);
}

bool LevelManager::SaveEpisodeStatus(const EpisodeStatus& status) const {
    return SavedRecordFile::Write(FilePath(m_persistentEpisodeStatusFolderPattern, status.m_episodeName),
                                  status);
}

}  // namespace KelvoGame::Bubble
