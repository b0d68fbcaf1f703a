/*
 * Runs the level manager on made-up level headers and saved status files and checks what it opens,
 * refuses, totals and writes back. A test typically sets the header, saves any statuses, then
 * steps frames until the load ends; after that it calls the manager and compares its memory with
 * the files on disk. Levels and episodes are numbered from 1, and their status is kept in one JSON
 * file each, with a .old backup. Tests with a table of loads start a fresh run for each row, since
 * the manager, the data folder and the log belong to the run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KernelFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;

struct EpisodeSpec {
    int levels;
    bool tbc = false;
};
// Zero in both members means that the level has no price.
struct Price {
    int coin = 0;
    int time = 0;
};

// A header of consecutive episodes; levels are numbered from 1 and played in the classic mode.
std::string MakeHeader(const std::vector<EpisodeSpec>& episodes, const std::map<int, Price>& prices = {}) {
    std::string levels;
    std::string ranges;
    int next = 1;
    for (size_t e = 0; e < episodes.size(); ++e) {
        const int episode = static_cast<int>(e) + 1;
        // One past the episode's last level, which is also what m_levelNameEnd holds: two episodes
        // of 3 levels run from 1 to 4 and from 4 to 7, the end excluded.
        const int end = next + episodes[e].levels;
        for (int n = next; n < end; ++n) {
            const auto price = prices.find(n);
            const Price p = price == prices.end() ? Price{} : price->second;
            levels += (n > 1 ? ",\n" : "") + std::string("{\"m_levelName\": ") + std::to_string(n) +
                      ", \"m_coinToUnlock\": " + std::to_string(p.coin) +
                      ", \"m_timeToUnlock\": " + std::to_string(p.time) +
                      ", \"m_mode\": 1, \"m_episodeName\": " + std::to_string(episode) + "}";
        }
        ranges += (e > 0 ? ",\n" : "") + std::string("{\"m_episodeName\": ") + std::to_string(episode) +
                  ", \"m_levelNameStart\": " + std::to_string(next) +
                  ", \"m_levelNameEnd\": " + std::to_string(end) +
                  ", \"m_isTBC\": " + (episodes[e].tbc ? "true" : "false") + "}";
        next = end;
    }
    return "{\"m_levels\": [" + levels + "], \"m_episodes\": [" + ranges + "]}";
}

class LevelManagerTest : public KernelTest {
protected:
    static std::string LevelFile(int n) { return "LevelStatus/LS_" + std::to_string(n) + ".bin"; }
    static std::string EpisodeFile(int n) { return "EpisodeStatus/ES_" + std::to_string(n) + ".bin"; }
    // A status file holding these members (written as a run would leave them, members in any order).
    void SaveLevel(int n, const std::string& members) {
        // Call it after FreshRun, which moves Data to a new folder, and before StartLevels, which
        // reads the file.
        WriteFile(Data(LevelFile(n)),
                  "{\"m_levelName\": " + std::to_string(n) + (members.empty() ? "" : ", ") + members + "}");
    }
    void SaveEpisode(int n, const std::string& members) {
        // Here members must not be empty, as the comma is written in any case.
        WriteFile(Data(EpisodeFile(n)), "{\"m_episodeName\": " + std::to_string(n) + ", " + members + "}");
    }

    // Asks for the instance each time, because FreshRun throws the run away together with its
    // services.
    LevelManager& Levels() { return *LevelManager::Instance(); }
    std::set<int> UnlockedLevels() {
        std::set<int> open;
        for (const LevelItemInfo& level : Levels().m_levelItemInfoList)
            if (level.m_status.m_isUnlocked) open.insert(level.m_levelName);
        return open;
    }
    std::set<int> UnlockedEpisodes() {
        std::set<int> open;
        for (const EpisodeInfo& episode : Levels().m_episodeInfoList)
            if (episode.m_episodeStatus.m_isUnlock) open.insert(episode.m_episodeName);
        return open;
    }
    // The saved statuses, without their backups.
    std::set<std::string> StatusFiles() {
        // Both folders must exist or the iterator throws; a finished load has saved level 1 and
        // episode 1, so call it after that.
        std::set<std::string> files;
        for (const char* folder : {"LevelStatus", "EpisodeStatus"})
            for (const auto& entry : fs::directory_iterator(Data(folder)))
                if (entry.path().extension() != ".old")
                    files.insert(std::string(folder) + "/" + entry.path().filename().string());
        return files;
    }
    // What a status file holds, read as a fresh load would.
    LevelItemStatus SavedLevel(int n) {
        // Reads the file past the manager, so a change made in memory but not saved shows up as a
        // difference. The file has to exist and parse.
        LevelItemStatus status;
        engine::JsonRecord::Read(engine::JsonRecord::Json::parse(*ReadFile(Data(LevelFile(n)))), status);
        return status;
    }
    EpisodeStatus SavedEpisode(int n) {
        EpisodeStatus status;
        engine::JsonRecord::Read(engine::JsonRecord::Json::parse(*ReadFile(Data(EpisodeFile(n)))), status);
        return status;
    }
};

TEST_F(LevelManagerTest, LoadOpensWhatTheSavedProgressHasEarned) {
    // The rules behind the rows: an open level opens those before it; a won last level opens the
    // next unless that has a coin price; a time price alone holds nothing back when no time left
    // is saved; an episode won throughout opens the next unless that is marked TBC. Episode and
    // level are judged apart: with two episodes of 2 levels and a coin price on level 3, episode 2
    // opens while level 3 stays shut.
    const struct {
        const char* name;
        std::vector<EpisodeSpec> episodes;
        std::map<int, Price> prices;
        std::map<int, std::string> levels;  // saved level files
        std::set<int> openLevels;
        std::set<int> openEpisodes;
        std::set<std::string> files;  // status files after the load
    } cases[] = {
        {"nothing saved: level 1 and episode 1 open",
         {{3}, {3}},
         {},
         {},
         {1},
         {1},
         {"LevelStatus/LS_1.bin", "EpisodeStatus/ES_1.bin"}},
        {"a level saved open opens those before it",
         {{3}, {3}},
         {},
         {{3, "\"m_isUnlocked\": true"}},
         {1, 2, 3},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "LevelStatus/LS_3.bin", "EpisodeStatus/ES_1.bin"}},
        {"the last open level was won: the next opens",
         {{3}, {3}},
         {},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1, 2},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "EpisodeStatus/ES_1.bin"}},
        {"the next level has a coin price: it stays shut",
         {{3}, {3}},
         {{2, {100, 0}}},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1},
         {1},
         {"LevelStatus/LS_1.bin", "EpisodeStatus/ES_1.bin"}},
        {"the next level has only a time price: its time is up",
         {{3}, {3}},
         {{2, {0, 60}}},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1, 2},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "EpisodeStatus/ES_1.bin"}},
        {"an episode all won opens the next, even behind a priced first level",
         {{2}, {2}},
         {{3, {50, 0}}},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}, {2, "\"m_isUnlocked\": true, \"m_winCount\": 2"}},
         {1, 2},
         {1, 2},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "EpisodeStatus/ES_1.bin",
          "EpisodeStatus/ES_2.bin"}},
        {"an episode all won opens the next and its first level",
         {{2}, {2}},
         {},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}, {2, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1, 2, 3},
         {1, 2},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "LevelStatus/LS_3.bin", "EpisodeStatus/ES_1.bin",
          "EpisodeStatus/ES_2.bin"}},
        {"a to-be-continued episode stays shut though its level opens",
         {{2}, {2, true}},
         {},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}, {2, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1, 2, 3},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "LevelStatus/LS_3.bin", "EpisodeStatus/ES_1.bin"}},
        {"a saved open level of a to-be-continued episode does not open it",
         {{2}, {2, true}},
         {},
         {{4, "\"m_isUnlocked\": true"}},
         {1, 2, 3, 4},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "LevelStatus/LS_3.bin", "LevelStatus/LS_4.bin",
          "EpisodeStatus/ES_1.bin"}},
        {"a to-be-continued episode all won stays shut",
         {{1}, {1, true}},
         {},
         {{1, "\"m_isUnlocked\": true, \"m_winCount\": 1"}, {2, "\"m_isUnlocked\": true, \"m_winCount\": 1"}},
         {1, 2},
         {1},
         {"LevelStatus/LS_1.bin", "LevelStatus/LS_2.bin", "EpisodeStatus/ES_1.bin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes first, as it replaces the data folder that SaveLevel writes into and the log
        // checked at the end.
        FreshRun();
        UseHeader(MakeHeader(c.episodes, c.prices));
        for (const auto& [n, members] : c.levels)
            SaveLevel(n, members);
        ASSERT_TRUE(StartLevels());
        EXPECT_EQ(UnlockedLevels(), c.openLevels);
        EXPECT_EQ(UnlockedEpisodes(), c.openEpisodes);
        // The set is ordered, so its last entry is the highest open level; each row names at least
        // one.
        EXPECT_EQ(Levels().m_lastUnlockLevelName, *c.openLevels.rbegin());
        // Shut levels and episodes get no file: three open levels and one open episode leave four
        // files.
        EXPECT_EQ(StatusFiles(), c.files);
        for (int n : c.openLevels)
            EXPECT_TRUE(SavedLevel(n).m_isUnlocked) << "level " << n;
        for (int e : c.openEpisodes)
            EXPECT_TRUE(SavedEpisode(e).m_isUnlock) << "episode " << e;
        EXPECT_EQ(Run().logs().ErrorCount(), 0);
    }
}

TEST_F(LevelManagerTest, EpisodeTotalsAreWorkedOutAtLoad) {
    UseHeader(MakeHeader({{3}, {2}}));
    SaveLevel(1, "\"m_isUnlocked\": true, \"m_winCount\": 2, \"m_highestStars\": 3");
    SaveLevel(2, "\"m_isUnlocked\": true, \"m_winCount\": 1, \"m_highestStars\": 1");
    SaveLevel(3, "\"m_isUnlocked\": true, \"m_loseCount\": 4");
    SaveEpisode(1, "\"m_isUnlock\": true, \"m_starCount\": 77");  // totals in a file are not read
    ASSERT_TRUE(StartLevels());
    const EpisodeStatus& first = Levels().GetEpisodeInfo(1)->m_episodeStatus;
    // 3 stars and 1 star; the 77 in the file is ignored.
    EXPECT_EQ(first.m_starCount, 4);
    EXPECT_EQ(first.m_unlockedLevelCount, 3);
    // Level 3 is open but has only losses, so it does not count as passed.
    EXPECT_EQ(first.m_passLevelCount, 2);
    EXPECT_TRUE(first.m_isAllLevelUnlocked);
    EXPECT_FALSE(first.m_isAllLevelPass);
    // Level 3 was not won, so level 4 stays shut and the second episode has nothing open.
    const EpisodeStatus& second = Levels().GetEpisodeInfo(2)->m_episodeStatus;
    EXPECT_EQ(second.m_unlockedLevelCount, 0);
    EXPECT_FALSE(second.m_isAllLevelUnlocked);
    EXPECT_EQ(Levels().GetLastLevelName(), 5);
    EXPECT_EQ(Levels().GetLastUnlockedEpisodeName(), 1);
    // 0 and 6 are just outside levels 1 to 5, and episode 3 is past the two in the header.
    EXPECT_EQ(Levels().GetlevelInfo(0), nullptr);
    EXPECT_EQ(Levels().GetlevelInfo(6), nullptr);
    EXPECT_EQ(Levels().GetLevelStatus(6), nullptr);
    EXPECT_EQ(Levels().GetEpisodeInfo(3), nullptr);
    EXPECT_EQ(Levels().GetlevelInfo(5)->m_levelName, 5);
}

TEST_F(LevelManagerTest, UnlockingALevelByItsPrice) {
    UseHeader(MakeHeader(
        {{9}}, {{3, {100, 0}}, {4, {100, 0}}, {5, {100, 0}}, {6, {0, 60}}, {7, {0, 60}}, {8, {100, 60}}}));
    // Time left in the status is what makes level 7 wait; level 6 has the same price of 60 but no
    // saved time left, so its time counts as up.
    SaveLevel(7, "\"m_timeLeftToUnlock\": 30.5");
    ASSERT_TRUE(StartLevels());
    const struct {
        const char* name;
        int level;
        int coins;
        bool result;
        bool unlocked;
        // The coins recorded are those offered and not the price: 150 against a price of 100. A
        // level opened by its time records 0.
        int coinUsed;
    } cases[] = {
        {"no price", 2, 0, true, true, 0},
        {"coin price, no coins", 3, 0, false, false, 0},
        {"coin price, too few coins", 4, 99, false, false, 0},
        {"coin price covered: the coins offered are kept", 5, 150, true, true, 150},
        {"time price whose time is up", 6, 0, true, true, 0},
        {"time price still waiting", 7, 0, false, false, 0},
        {"both prices: the time is up", 8, 0, true, true, 0},
        {"already open", 1, 0, true, true, 0},
        {"no such level", 10, 500, false, false, 0},
        {"level 0", 0, 0, false, false, 0},
    };
    // The rows share one run, so the levels opened add up for the checks after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Levels().UnLockLevel(c.level, c.coins), c.result);
        // Null for levels 10 and 0, which leaves only the returned value to check.
        if (const LevelItemStatus* status = Levels().GetLevelStatus(c.level)) {
            EXPECT_EQ(status->m_isUnlocked, c.unlocked);
            EXPECT_EQ(status->m_coinUsedToUnlocked, c.coinUsed);
            // A refusal writes nothing. Level 7 is the exception in this check because SaveLevel
            // made its file beforehand.
            EXPECT_EQ(fs::exists(Data(LevelFile(c.level))), c.unlocked || c.level == 7);
            if (c.unlocked) {
                EXPECT_EQ(SavedLevel(c.level), *status) << "saved at once";
            }
        }
    }
    // Level 8 was the last to open; asking again for level 1 did not set it back.
    EXPECT_EQ(Levels().m_lastUnlockLevelName, 8);
    // Levels 1, 2, 5, 6 and 8.
    EXPECT_EQ(Levels().GetEpisodeInfo(1)->m_episodeStatus.m_unlockedLevelCount, 5);
}

TEST_F(LevelManagerTest, UnlockingEpisodes) {
    // One level per episode, so level n is the first and only level of episode n.
    UseHeader(MakeHeader({{1}, {1}, {1, true}, {1}}));
    ASSERT_TRUE(StartLevels());
    // False for an episode that is open already, whereas UnLockLevel gives true for an open level.
    EXPECT_FALSE(Levels().UnLockEpisode(1, 0.0f, 0)) << "already open";
    EXPECT_FALSE(Levels().UnLockEpisode(9, 0.0f, 0)) << "no such episode";
    EXPECT_FALSE(Levels().UnLockEpisode(0, 0.0f, 0));

    Run().logs().Clear();
    EXPECT_FALSE(Levels().UnLockEpisode(3, 0.0f, 0));
    EXPECT_TRUE(Run().logs().Contains(LogLevel::Error, "Cannot unlock level marked with TBC"));
    EXPECT_FALSE(fs::exists(Data(EpisodeFile(3))));

    EXPECT_TRUE(Levels().UnLockEpisode(2, 12.5f, 40));
    // In member order: number, open, time left, coins used, time used. The last two come from the
    // third and second arguments.
    EXPECT_EQ(SavedEpisode(2), (EpisodeStatus{2, true, 0.0f, 40, 12.5f}));

    // Opening the first level of a shut episode opens the episode too, unless it is to be continued.
    Run().logs().Clear();
    EXPECT_TRUE(Levels().UnLockLevel(4, 0));
    EXPECT_TRUE(Levels().GetEpisodeInfo(4)->m_episodeStatus.m_isUnlock);
    EXPECT_TRUE(Levels().UnLockLevel(3, 0));
    EXPECT_FALSE(Levels().GetEpisodeInfo(3)->m_episodeStatus.m_isUnlock);
    // The log was cleared after the direct try on episode 3, so this shows that opening level 3
    // leaves its TBC episode shut without an error.
    EXPECT_EQ(Run().logs().ErrorCount(), 0);
    EXPECT_EQ(UnlockedEpisodes(), (std::set<int>{1, 2, 4}));
}

TEST_F(LevelManagerTest, ResultsRecordedByUpdateLevelStatus) {
    UseHeader(MakeHeader({{3}}));
    ASSERT_TRUE(StartLevels());
    // The steps follow one another on the same level, so each row holds the totals so far. A
    // better win adds only the difference to the episode: going from 2 to 3 stars takes its total
    // from 2 to 3, not to 5.
    const struct {
        const char* name;
        GameResultType result;
        int score, stars;
        // The best values move with wins only: the loss with 1200 points sets the last score and
        // leaves the best at 0.
        int highestScore, highestStars, lastScore, lastStars, wins, losses;
        int episodeStars, episodePassed;
    } steps[] = {
        {"a loss", GameResultType::Lost, 1200, 0, 0, 0, 1200, 0, 0, 1, 0, 0},
        {"the first win", GameResultType::Win, 5000, 2, 5000, 2, 5000, 2, 1, 1, 2, 1},
        {"a poorer win changes no best", GameResultType::Win, 3000, 1, 5000, 2, 3000, 1, 2, 1, 2, 1},
        {"a better win adds the extra stars", GameResultType::Win, 9000, 3, 9000, 3, 9000, 3, 3, 1, 3, 1},
        {"a surrender counts as a loss", GameResultType::Surrender, 10, 1, 9000, 3, 10, 1, 3, 2, 3, 1},
        {"stars beyond three count as three", GameResultType::Win, 9500, 7, 9500, 3, 9500, 3, 4, 2, 3, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Levels().UpdateLevelStatus(1, s.result, s.score, s.stars);
        const LevelItemStatus& status = *Levels().GetLevelStatus(1);
        EXPECT_EQ(status.m_lastPlayResult, s.result);
        EXPECT_EQ(status.m_highestScore, s.highestScore);
        EXPECT_EQ(status.m_highestStars, s.highestStars);
        EXPECT_EQ(status.m_lastScore, s.lastScore);
        EXPECT_EQ(status.m_lastStars, s.lastStars);
        EXPECT_EQ(status.m_winCount, s.wins);
        EXPECT_EQ(status.m_loseCount, s.losses);
        EXPECT_EQ(status.m_playCount(), s.wins + s.losses);
        const EpisodeStatus& episode = Levels().GetEpisodeInfo(1)->m_episodeStatus;
        EXPECT_EQ(episode.m_starCount, s.episodeStars);
        EXPECT_EQ(episode.m_passLevelCount, s.episodePassed);
        EXPECT_EQ(SavedLevel(1), status) << "saved at once";
    }
    Levels().UpdateLevelStatus(4, GameResultType::Win, 100, 3);
    EXPECT_FALSE(fs::exists(Data(LevelFile(4)))) << "no such level: nothing recorded";
}

TEST_F(LevelManagerTest, StatusFilesArePrettyJsonOfTheSavedFields) {
    UseHeader(MakeHeader({{2}}));
    ASSERT_TRUE(StartLevels());
    Levels().UpdateLevelStatus(1, GameResultType::Win, 5400, 2);
    // Exact text, since saved games depend on it: member names, order and layout are fixed here.
    // The play count is absent, as it follows from wins and losses, and the result is stored as a
    // number, 1 for a win.
    EXPECT_EQ(ReadFile(Data("LevelStatus/LS_1.bin")), R"({
    "m_levelName": 1,
    "m_highestScore": 5400,
    "m_lastScore": 5400,
    "m_highestStars": 2,
    "m_lastStars": 2,
    "m_isUnlocked": true,
    "m_timeLeftToUnlock": 0.0,
    "m_coinUsedToUnlocked": 0,
    "m_lastPlayResult": 1,
    "m_winCount": 1,
    "m_loseCount": 0,
    "m_version": 0
})");
    // The star and level totals do not appear, because the load works them out from the levels.
    EXPECT_EQ(ReadFile(Data("EpisodeStatus/ES_1.bin")), R"({
    "m_episodeName": 1,
    "m_isUnlock": true,
    "m_timeLeftToUnlock": 0.0,
    "m_coinUsedToUnlocked": 0,
    "m_timeUsedToUnlocked": 0.0,
    "m_version": 0
})");
    // The save before this one holds 5400 points, and this save has to turn exactly that version
    // into the .old file.
    Levels().UpdateLevelStatus(1, GameResultType::Lost, 100, 0);
    EXPECT_TRUE(ReadFile(Data("LevelStatus/LS_1.bin.old"))->find("\"m_lastScore\": 5400") !=
                std::string::npos)
        << "the previous version is kept as the backup";
}

TEST_F(LevelManagerTest, DamagedStatusFallsBackToItsBackupThenStartsAfresh) {
    const std::string won =
        R"({"m_levelName": 2, "m_isUnlocked": true, "m_winCount": 3, "m_highestStars": 2})";
    // A file that does not parse to a record sends the load to the backup. A record that parses is
    // kept and only its bad members are put back: a win count of -4 and one of "many" both become
    // 0.
    const struct {
        const char* name;
        const char* main;  // null: no file
        const char* backup;
        int wins;
        const char* warning;  // null: none
    } cases[] = {
        {"a good file", won.c_str(), nullptr, 3, nullptr},
        {"missing: its backup is read", nullptr, won.c_str(), 3, "found old file"},
        {"truncated: its backup is read", R"({"m_levelName": 2, "m_isUnl)", won.c_str(), 3, "does not parse"},
        {"not a record: its backup is read", "[2, true, 3]", won.c_str(), 3, "does not parse"},
        {"garbled, backup garbled too: afresh", "\x01\x02garbage", "{\"m_winCount\": ", 0, "starts afresh"},
        {"garbled, no backup: afresh", "}", nullptr, 0, "starts afresh"},
        {"values no play can give are reset", R"({"m_isUnlocked": true, "m_winCount": -4, "m_highestStars": 9,
            "m_lastPlayResult": 12, "m_timeLeftToUnlock": -3.0})",
         nullptr, 0, "held values out of range"},
        {"a member of the wrong type keeps its default", R"({"m_isUnlocked": true, "m_winCount": "many"})",
         nullptr, 0, "m_winCount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        UseHeader(MakeHeader({{3}}));
        // Level 1 is won in each row, so level 2 opens by that rule even where its own status
        // starts afresh.
        SaveLevel(1, "\"m_isUnlocked\": true, \"m_winCount\": 1");
        if (c.main) WriteFile(Data(LevelFile(2)), c.main);
        if (c.backup) WriteFile(Data(LevelFile(2) + ".old"), c.backup);
        ASSERT_TRUE(StartLevels()) << "a damaged file never stops the load";
        const LevelItemStatus& status = *Levels().GetLevelStatus(2);
        // Holds even for files that do not carry m_levelName.
        EXPECT_EQ(status.m_levelName, 2);
        EXPECT_EQ(status.m_winCount, c.wins);
        EXPECT_TRUE(status.m_isUnlocked) << "level 1 was won";
        // The 9 in one of the files has to end up within what a play can give; the test does not
        // fix which value.
        EXPECT_GE(status.m_highestStars, 0);
        EXPECT_LE(status.m_highestStars, 3);
        // No row saves a valid result: 12 is out of range and the others leave the member out.
        EXPECT_EQ(status.m_lastPlayResult, GameResultType::None);
        EXPECT_GE(status.m_timeLeftToUnlock, 0.0f);
        if (c.warning) {
            EXPECT_TRUE(Run().logs().Contains(LogLevel::Warning, c.warning));
        } else {
            EXPECT_EQ(Run().logs().Count(LogLevel::Warning), 0);
        }
        EXPECT_EQ(Levels().GetLevelStatus(1)->m_winCount, 1) << "the other files are untouched";
    }
}

TEST_F(LevelManagerTest, HeaderWithWrongNumbersOrRangesIsRefusedAtLoad) {
    // m_levelNameEnd is one past the last level: an end of 5 means level 4, which a one-level
    // header lacks. Ranges have to join without gap or overlap, so after an end of 3 the next
    // start must be 3.
    const struct {
        const char* name;
        const char* header;
        const char* says;
    } cases[] = {
        {"episode numbered out of place",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1}],
             "m_episodes": [{"m_episodeName": 2, "m_levelNameStart": 1, "m_levelNameEnd": 2}]})",
         "m_episodes[0].m_episodeName: is 2"},
        {"range past the last level",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 5}]})",
         "the range ends at level 4"},
        {"overlapping ranges",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1}, {"m_levelName": 2, "m_mode": 1, "m_episodeName": 1}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 3},
                            {"m_episodeName": 2, "m_levelNameStart": 2, "m_levelNameEnd": 3}]})",
         "m_episodes[1].m_levelNameStart: is 2, expected 3"},
        {"levels in no episode",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1}, {"m_levelName": 2, "m_mode": 1, "m_episodeName": 1}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 2}]})",
         "levels 2 to 2 belong to no episode"},
        {"a level naming another episode",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 3}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 2}]})",
         "m_levels[0].m_episodeName: is 3"},
        {"a negative price",
         R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1, "m_coinToUnlock": -5}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 2}]})",
         "a price cannot be negative"},
        {"no level", R"({"m_levels": [], "m_episodes": []})", "No level in level header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        UseHeader(c.header);
        // Called for its effect: it brings up the manager, which loads over the following frames.
        LevelManager::Instance();
        // StartLevels would wait for a load that does not finish here. Ten frames are enough, as a
        // header this short takes 4.
        Run().StepFrames(10);
        EXPECT_FALSE(Levels().m_levelInfoIsLoaded);
        EXPECT_TRUE(Run().logs().Contains(LogLevel::Error, c.says));
        EXPECT_TRUE(Levels().m_levelItemInfoList.empty());
        EXPECT_FALSE(fs::exists(Data(LevelFile(1)))) << "nothing is saved from a refused header";
    }
}

// Long level lists are read 50 levels a frame so that no frame stalls.
TEST_F(LevelManagerTest, LoadTakesAFrameMorePerFiftyLevels) {
    // The count is 4 plus one for each full 50 levels, by whole-number division: 49 gives 4, 50
    // gives 5 even though no level is left over, 100 gives 6.
    const struct {
        int levels;
        int frames;  // the frame of the load's end, counting the one the manager starts in: a frame's
                     // wait, then header and episodes, levels, and the opening rules a frame each
    } cases[] = {{1, 4}, {49, 4}, {50, 5}, {99, 5}, {100, 6}};
    for (const auto& c : cases) {
        // Each count needs a manager that has not loaded yet; with the last one the loop would end
        // at 0 frames.
        FreshRun();
        UseHeader(MakeHeader({{c.levels}}));
        LevelManager* levels = LevelManager::Instance();
        int frames = 0;
        // The limit ends the loop if the load gets stuck, and the comparison below then fails.
        while (!levels->m_levelInfoIsLoaded && frames < 20) {
            Run().StepFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.levels << " levels";
    }
}

TEST_F(LevelManagerTest, ShippedLevelsLoadAndOpenTheFirstLevel) {
    // No UseHeader here, so this reads the shipped header.
    ASSERT_TRUE(StartLevels());
    EXPECT_EQ(Levels().GetLastLevelName(), 40);
    EXPECT_EQ(Levels().m_episodeInfoList.size(), 4u);
    EXPECT_EQ(UnlockedLevels(), std::set<int>{1});
    const std::shared_ptr<LevelItemFullDefinition> level = Levels().LoadLevel(12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_levelName, 12);
    // The first result is still held, so its address cannot be reused, and differing pointers
    // prove that a second object was made.
    EXPECT_NE(Levels().LoadLevel(12), level) << "read anew at each call";
    EXPECT_EQ(Levels().LoadLevel(41), nullptr);
    EXPECT_EQ(Run().logs().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
