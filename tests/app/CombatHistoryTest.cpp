/*
 * Covers the list of recent level results: streaks counted back from the newest, the limit of
 * eight, and the JSON file that keeps the list between runs. The streak tests build a history in
 * memory. The file tests run in a KernelTest data folder, where ReadFromFile tries the main file,
 * then the .old backup, and ends with an empty list if neither can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFixture.h"
#include "app/CombatHistory.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;
using Result = CombatHistory::ResultType;

constexpr Result V = Result::Victory;
constexpr Result L = Result::Lose;
// Passed below as the result to ignore when counting.
constexpr Result S = Result::Surrent;

// Takes results oldest first, as AddCombatInfo appends, and numbers the levels from 1.
CombatHistory HistoryOf(const std::vector<Result>& oldestFirst) {
    CombatHistory history;
    for (size_t i = 0; i < oldestFirst.size(); ++i)
        history.AddCombatInfo(static_cast<int>(i) + 1, oldestFirst[i], 1000);
    return history;
}

TEST(CombatHistory, StreaksCountBackFromTheNewestSkippingTheIgnoredResult) {
    const struct {
        std::vector<Result> oldestFirst;
        Result result;
        // The streak length asked for; at 0 or below the answer is yes even for an empty history.
        int time;
        bool has;
        int count;  // with a cap of 8
    } cases[] = {
        {{L, S, L}, L, 2, true, 2},  // newest first: Lose, Surrent, Lose
        {{L, V, L}, L, 2, false, 1}, {{V, V, V}, V, 3, true, 3},
        {{L, V, V}, V, 3, false, 2}, {{V, V, S, V, S}, V, 3, true, 3},
        {{}, V, 1, false, 0},        {{}, V, 0, true, 0},  // asking for no result at all always holds
        {{L}, V, -2, true, 0},       {{S, S}, L, 1, false, 0},
    };
    // In V, V, S, V, S the count starts at the newest: S is skipped, V makes 1, S is skipped, V
    // and V make 3. In L, V, L the V ends the streak of L at 1.
    for (const auto& c : cases) {
        const CombatHistory history = HistoryOf(c.oldestFirst);
        EXPECT_EQ(history.HasContinueResult(c.result, c.time, S), c.has)
            << c.oldestFirst.size() << " " << c.time;
        EXPECT_EQ(history.GetContinueResult(c.result, 8, S), c.count);
    }
    EXPECT_EQ(HistoryOf({V, V, V, V}).GetContinueResult(V, 2, S), 2) << "capped";
}

TEST(CombatHistory, HoldsTheNewestEightResults) {
    CombatHistory history;
    // Nine results for eight places, so level 1 drops out and levels 2 to 9 stay.
    for (int level = 1; level <= 9; ++level)
        history.AddCombatInfo(level, V, level * 100);
    ASSERT_EQ(history.GetCombatInfoList().size(), 8u);
    EXPECT_EQ(history.GetCombatInfoList().front().levelName, 2) << "the oldest went";
    EXPECT_EQ(history.GetCombatInfoList().back().levelName, 9);
}

class CombatFile : public KernelTest {
protected:
    fs::path File() const { return Data("CombatInfo.bin"); }
    std::vector<int> Levels(const CombatHistory& history) const {
        std::vector<int> levels;
        for (const CombatHistory::CombatInfo& info : history.GetCombatInfoList())
            levels.push_back(info.levelName);
        return levels;
    }
};

TEST_F(CombatFile, IsWrittenAsPrettyJsonAndReadBack) {
    CombatHistory history;
    history.AddCombatInfo(12, V, 53400);
    history.AddCombatInfo(13, L, 9000);
    ASSERT_TRUE(history.WriteToFile());
    EXPECT_EQ(CombatHistory::GetFileFullPath(), File());
    // The exact text pins the member names, their order, the indentation and the numbers of the
    // results (Victory 1, Lose 2), on which saved files depend.
    EXPECT_EQ(ReadFile(File()), R"({
    "_combatInfoList": [
        {
            "levelName": 12,
            "result": 1,
            "usedTime": 53400
        },
        {
            "levelName": 13,
            "result": 2,
            "usedTime": 9000
        }
    ]
})");
    CombatHistory read;
    read.ReadFromFile();
    EXPECT_EQ(read.GetCombatInfoList(), history.GetCombatInfoList());
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
}

TEST_F(CombatFile, ALongerFileKeepsItsNewestEight) {
    std::string list;
    for (int level = 1; level <= 12; ++level)
        list += (level > 1 ? "," : "") + ("{\"levelName\": " + std::to_string(level) + ", \"result\": 1}");
    WriteFile(File(), "{\"_combatInfoList\": [" + list + "]}");
    CombatHistory history;
    history.ReadFromFile();
    // Of 12 results the first 4 are dropped; the one added next then pushes out level 5.
    EXPECT_EQ(Levels(history), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "combat history holds 12 results, keeping the newest 8"));
    history.AddCombatInfo(13, L, 0);
    EXPECT_EQ(Levels(history).front(), 6) << "still eight";
}

TEST_F(CombatFile, DamagedOrMissingFilesFallBackToTheBackupThenToNothing) {
    const std::string good = R"({"_combatInfoList": [{"levelName": 4, "result": 2, "usedTime": 7}]})";
    const struct {
        const char* name;
        const char* main;  // null: no file
        const char* backup;
        std::vector<int> levels;
        const char* warning;  // null: none
    } cases[] = {
        {"no file at all", nullptr, nullptr, {}, nullptr},
        {"missing main file", nullptr, good.c_str(), {4}, "found old file"},
        {"garbled main file", "{\"_combatInfoList\": [{\"lev", good.c_str(), {4}, "does not parse"},
        {"garbled both", "]]", "{", {}, "read combat file fail"},
        {"garbled, no backup", "not json", nullptr, {}, "read combat file fail"},
        {"a record of another shape", "[1, 2]", nullptr, {}, "read combat file fail"},
        {"no list", "{\"other\": 1}", nullptr, {}, nullptr},
        {"missing members keep their defaults",
         "{\"_combatInfoList\": [{\"levelName\": 9}]}",
         nullptr,
         {9},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files must go, or a case without a backup would read the one left by the case
        // before. Removing an absent file is no error.
        fs::remove(File());
        fs::remove(Data("CombatInfo.bin.old"));
        if (c.main) WriteFile(File(), c.main);
        if (c.backup) WriteFile(Data("CombatInfo.bin.old"), c.backup);
        Logs().Clear();
        CombatHistory history;
        // A result from before the read, which has to be gone afterwards even when no file gives a
        // list.
        history.AddCombatInfo(99, V, 0);
        history.ReadFromFile();
        EXPECT_EQ(Levels(history), c.levels);
        // Having no file at all, or a readable record without the list, passes silently; falling
        // back to the backup or failing to read gives a warning, but no error.
        if (c.warning) {
            EXPECT_TRUE(Logs().Contains(LogLevel::Warning, c.warning));
        } else {
            EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
        }
        EXPECT_EQ(Logs().ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
