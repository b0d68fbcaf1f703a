#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The results of the last plays, oldest first, saved as "CombatInfo.bin" in the data folder. The win
// and lose sequences read streaks from it (three wins in a row, two losses in a row).
class CombatHistory {
public:
    enum class ResultType : int32_t { None = 0, Victory = 1, Lose = 2, Surrent = 3 };

    struct CombatInfo {
        int levelName = 0;
        ResultType result = ResultType::None;
        int usedTime = 0;  // milliseconds from the game's start to its end

        bool operator==(const CombatInfo&) const = default;
    };

    static constexpr int MAX_COMBAT_RESULT = 8;
    static constexpr const char* FileName = "CombatInfo.bin";

    CombatHistory();

    // Drops the oldest result once 8 are held. The file is written by WriteToFile.
    void AddCombatInfo(int levelName, ResultType result, int usedTime);
    // Counting back from the newest result and skipping `ignoreResult`: whether the last `time` results
    // were all `result` (true at once for `time` <= 0).
    bool HasContinueResult(ResultType result, int time, ResultType ignoreResult) const;
    // How many of the newest results, skipping `ignoreResult`, were `result` in a row, at most `max`.
    int GetContinueResult(ResultType result, int max, ResultType ignoreResult) const;

    // Replaces the history with the file's (its backup's when it is missing or broken); an unreadable
    // history is logged as "read combat file fail" and reads as empty.
    void ReadFromFile();
    bool WriteToFile() const;
    static std::filesystem::path GetFileFullPath();

    const std::vector<CombatInfo>& GetCombatInfoList() const { return _combatInfoList; }

private:
    int CountStreak(ResultType result, int max, ResultType ignoreResult) const;

    friend void to_json(engine::JsonRecord::Json& json, const CombatHistory& history);
    friend void from_json(const engine::JsonRecord::Json& json, CombatHistory& history);

    std::vector<CombatInfo> _combatInfoList;
};
KELVO_RECORD(CombatHistory::CombatInfo, levelName, result, usedTime)
KELVO_RECORD(CombatHistory, _combatInfoList)

}  // namespace KelvoGame::Bubble
