/*
 * Keeps a short list of results, newest at the back, and answers streak questions by walking it
 * backwards. Both public queries go through CountStreak and differ only in what they do with the
 * count. Adding a result changes memory alone, so it must be followed by a write to outlast the
 * run.
 */
#include "app/CombatHistory.h"

#include <algorithm>

#include "app/SavedRecordFile.h"
#include "engine/runtime/Log.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

CombatHistory::CombatHistory() {
    _combatInfoList.reserve(MAX_COMBAT_RESULT);
}

void CombatHistory::AddCombatInfo(int levelName, ResultType result, int usedTime) {
    // Making room before the push keeps the list within the storage reserved by the constructor.
    if (static_cast<int>(_combatInfoList.size()) >= MAX_COMBAT_RESULT)
        _combatInfoList.erase(_combatInfoList.begin());
    _combatInfoList.push_back({levelName, result, usedTime});
}

int CombatHistory::CountStreak(ResultType result, int max, ResultType ignoreResult) const {
    int count = 0;
    for (auto it = _combatInfoList.rbegin(); it != _combatInfoList.rend() && count < max; ++it) {
        // An ignored result neither counts nor ends the streak: newest first, Victory, Surrent,
        // Victory, Lose gives 2 for Victory when Surrent is ignored.
        if (it->result == ignoreResult) continue;
        if (it->result != result) break;
        ++count;
    }
    return count;
}

bool CombatHistory::HasContinueResult(ResultType result, int time, ResultType ignoreResult) const {
    // The walk stops once `time` matches are found. With 2 wins in a row and `time` 3, the test is
    // 2 >= 3, so false.
    return CountStreak(result, std::max(time, 0), ignoreResult) >= time;
}

int CombatHistory::GetContinueResult(ResultType result, int max, ResultType ignoreResult) const {
    return CountStreak(result, max, ignoreResult);
}

void CombatHistory::ReadFromFile() {
    _combatInfoList.clear();
    // Reading into a separate record keeps a failed read from leaving partial data here.
    CombatHistory read;
    switch (SavedRecordFile::Read(FileName, read)) {
        case SavedRecordFile::Found::Nothing:
            return;
        case SavedRecordFile::Found::Unusable:
            engine::Log::Warning("read combat file fail");
            return;
        case SavedRecordFile::Found::Record:
            break;
    }
    std::vector<CombatInfo>& list = read._combatInfoList;
    if (static_cast<int>(list.size()) > MAX_COMBAT_RESULT) {
        // A longer file (edited, or from another build) would otherwise be written back longer still.
        engine::Log::Warning("combat history holds ", list.size(), " results, keeping the newest ",
                             MAX_COMBAT_RESULT);
        // With 10 results read, the first 2 go, as the oldest stand in front.
        list.erase(list.begin(), list.end() - MAX_COMBAT_RESULT);
    }
    _combatInfoList.assign(list.begin(), list.end());
}

bool CombatHistory::WriteToFile() const {
    return SavedRecordFile::Write(FileName, *this);
}

std::filesystem::path CombatHistory::GetFileFullPath() {
    return engine::DataFolder::Path() / FileName;
}

}  // namespace KelvoGame::Bubble
