/*
 * Plays a few levels through the managers, captures the progress as one value, launches again and
 * compares the two. The first test goes through a normal quit and expects everything back without
 * a warning. The second kills the run after cutting two save files in half, and expects the state
 * of the save before the last one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KernelFixture.h"
#include "app/GameItemUtil.h"

namespace KelvoGame::Bubble {
namespace {

using Result = CombatHistory::ResultType;

// Everything of the player's progress that a launch reads back.
struct Progress {
    std::map<GameItem::Type, int> items;
    std::map<GameItem::Type, bool> unlocked;
    std::vector<LevelItemStatus> levels;
    std::vector<EpisodeStatus> episodes;
    int lastUnlockedLevel = 0;
    std::vector<CombatHistory::CombatInfo> results;
    int playCount = 0;
    int ratedLevel = 0;
    bool toturialShown = false;

    // Compares all the members, so a field added here and filled in Capture is checked without
    // further code.
    bool operator==(const Progress&) const = default;
};

// Copies everything by value, because the player and the level manager it reads from are replaced
// by a restart.
Progress Capture() {
    Progress progress;
    Player& player = *Player::Instance();
    // Steps through the enumerators as integers, End excluded, so it relies on their values having
    // no gaps.
    for (int kind = GameItem::Coin; kind < GameItem::End; ++kind) {
        const auto type = static_cast<GameItem::Type>(kind);
        progress.items[type] = player.m_inventory.GetItemCount(type);
        progress.unlocked[type] = player.IsItemUnlocked(type);
    }
    LevelManager& levels = *LevelManager::Instance();
    for (const LevelItemInfo& level : levels.m_levelItemInfoList)
        progress.levels.push_back(level.m_status);
    for (const EpisodeInfo& episode : levels.m_episodeInfoList)
        progress.episodes.push_back(episode.m_episodeStatus);
    progress.lastUnlockedLevel = levels.m_lastUnlockLevelName;
    progress.results = player.m_combatHistory->GetCombatInfoList();
    progress.playCount = player.GetPlayCount();
    progress.ratedLevel = player.GetUserRatedLevel();
    progress.toturialShown = player.ToturialTypeShowed(UI::UIPopupNameType::Toturial2);
    return progress;
}

class RoundTrip : public KernelTest {
protected:
    // A few sessions of play: coins spent and won, items handed out and used, levels won and lost.
    void Play() {
        Player& player = *Player::Instance();
        LevelManager& levels = *LevelManager::Instance();
        player.m_inventory.ConsumeItem(GameItem::Coin, 120);
        player.MarkToturialTypeShowed(UI::UIPopupNameType::Toturial2);
        // Each level is won before the next is unlocked. The seventh win opens level 8, which
        // LoseLevel8 then plays.
        for (int level = 1; level <= 7; ++level) {
            player.IncreasePlayCount();
            // The numbers differ by level, so swapped records would not compare equal: level 3
            // stores 4300 and 1, level 7 stores 4700 and 2.
            levels.UpdateLevelStatus(level, GameResultType::Win, 4000 + level * 100, 1 + level % 3);
            player.m_combatHistory->AddCombatInfo(level, Result::Victory, 30000 + level);
            player.m_combatHistory->WriteToFile();
            levels.UnLockLevel(level + 1, 0);
            for (const GameItemInfo::Item& item : GameItemUtil::GetLockedItemListByLevel(level + 1))
                player.UnlockItem(item.m_name);
        }
        // Has to follow the loop, which hands the bombs out. Consumed earlier, the count would
        // stop at 0 and the later gift would leave 2, not 1.
        player.m_inventory.ConsumeItem(GameItem::BombBubble, 1);
        player.m_inventory.AddItem(GameItem::Coin, 37);
        player.RecordUserRatedLevel(6);
    }
    // A loss of level 8, saved with its result in the history as the lose sequence saves them.
    void LoseLevel8(int score) {
        // Writes both the level record and the history, so a second call moves the first call's
        // state into the backup of each.
        LevelManager::Instance()->UpdateLevelStatus(8, GameResultType::Lost, score, 0);
        CombatHistory& history = *Player::Instance()->m_combatHistory;
        history.AddCombatInfo(8, Result::Lose, score);
        history.WriteToFile();
    }
};

TEST_F(RoundTrip, ProgressReadsBackEqualAfterANewLaunch) {
    StartKernel();
    Play();
    LoseLevel8(500);
    LoseLevel8(900);
    const Progress before = Capture();
    ASSERT_EQ(before.lastUnlockedLevel, 8);
    ASSERT_EQ(before.items.at(GameItem::BombBubble), 1);
    ASSERT_TRUE(before.unlocked.at(GameItem::AimingLine));
    // Nine results were added, seven wins and two losses of level 8, and eight entries are held.
    ASSERT_EQ(before.results.size(), 8u);

    Quit();
    Restart();
    StartKernel();
    EXPECT_EQ(Capture(), before);
    EXPECT_FALSE(Player::Instance()->m_isFirstTimePlay);
    // Falling back to a backup logs a warning, so none here means the main files themselves were
    // read.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Logs().ErrorCount(), 0);
}

TEST_F(RoundTrip, ACorruptedMainFileReadsBackFromItsBackup) {
    StartKernel();
    Play();
    LoseLevel8(500);
    const Progress expected = Capture();  // what the backups hold after the next save
    // This save turns the files holding 500 into the backups and puts 900 into the main files.
    LoseLevel8(900);

    const fs::path level8 = Data("LevelStatus/LS_8.bin");
    const fs::path combat = Data("CombatInfo.bin");
    for (const fs::path& file : {level8, combat}) {
        std::string text = *ReadFile(file);
        // Only the main file is cut. Half of a JSON object lacks its closing brace, so it cannot
        // parse and the backup must be used.
        WriteFile(file, text.substr(0, text.size() / 2));  // the disk filled up half way
    }
    Restart();  // killed: no quit writes the history again
    StartKernel();
    const Progress after = Capture();
    // The list starts at level 1, so index 7 is level 8. A last score of 500, not 900, proves that
    // the backup was read.
    EXPECT_EQ(after.levels[7], expected.levels[7]);
    EXPECT_EQ(after.levels[7].m_lastScore, 500);
    EXPECT_EQ(after.results, expected.results);
    // Items and episodes are not in the damaged files, and the second loss did not change them, so
    // they still match the earlier capture.
    EXPECT_EQ(after.items, expected.items);
    EXPECT_EQ(after.episodes, expected.episodes);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "LS_8.bin does not parse"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "CombatInfo.bin does not parse"));
}

}  // namespace
}  // namespace KelvoGame::Bubble
