/*
 * Starts the game kernel on prepared level files, preferences and host answers, then checks what
 * the Player singleton reports and what it leaves in storage. A test sets up stored state, calls
 * StartKernel, acts through Player::Instance() and reads the result back. Where a value has to
 * outlive the process, Restart or Preferences::Reload comes before the check, so a value held only
 * in memory would fail it. Pointers to the player are taken after StartKernel and not carried
 * across a Restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "KernelFixture.h"
#include "app/AppInfo.h"
#include "app/LocalPushManager.h"
#include "app/PlayerHealth.h"
#include "core/GameDataManager.h"
#include "core/GameEvent.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;
using engine::Preferences;
using UI::UIPopupNameType;

class PlayerTest : public KernelTest {
protected:
    // A level-status file as a run leaves it; the rest of the record keeps its defaults.
    void SaveLevel(int level, bool unlocked, int wins, int losses) {
        // The launch reads these records, so they have to be on the disk before StartKernel.
        WriteFile(Data("LevelStatus/LS_" + std::to_string(level) + ".bin"),
                  "{\"m_levelName\": " + std::to_string(level) + ", \"m_isUnlocked\": " +
                      (unlocked ? "true" : "false") + ", \"m_winCount\": " + std::to_string(wins) +
                      ", \"m_loseCount\": " + std::to_string(losses) + "}");
    }
    // Looks the player up at each call, so it also works after a Restart has replaced the kernel.
    int Count(GameItem::Type type) { return Player::Instance()->m_inventory.GetItemCount(type); }
};

// Without debug, only an unplayed level 1 counts as a first run: level 3 open with no plays does
// not. With debug on, the last unlocked level decides, whatever was won before it.
TEST_F(PlayerTest, FirstRunIsTheFirstLevelUnplayedOrAnyLastLevelUnplayedInDebug) {
    const struct {
        const char* name;
        int unlockedUpTo;  // 0: no saved levels
        int plays;         // of the last unlocked level
        bool debug;
        bool firstRun;
    } cases[] = {
        {"nothing saved", 0, 0, false, true},
        {"level 1 open, never played", 1, 0, false, true},
        {"level 1 played once", 1, 1, false, false},
        {"level 3 open, never played", 3, 0, false, false},
        {"debug, level 3 open, never played", 3, 0, true, true},
        {"debug, level 3 played", 3, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs empty storage, or the level files and the 300 coins of the row before
        // would still be there.
        FreshRun();
        // Levels below the last one get one win, and the last gets its plays as losses. With
        // unlockedUpTo 3 and plays 2, levels 1 and 2 have one win each and level 3 has two losses.
        for (int level = 1; level <= c.unlockedUpTo; ++level)
            SaveLevel(level, true, level < c.unlockedUpTo ? 1 : 0, level < c.unlockedUpTo ? 0 : c.plays);
        // Set before the start because the first-run decision is made during the launch, and put
        // back right after it.
        AppInfo::Instance().m_isDebug = c.debug;
        StartKernel();
        AppInfo::Instance().m_isDebug = false;
        EXPECT_EQ(Player::Instance()->m_isFirstTimePlay, c.firstRun);
        // No row saves any items, so whatever is held here came from the first-run gift, and a run
        // that is not the first holds 0.
        EXPECT_EQ(Count(GameItem::Coin), c.firstRun ? 300 : 0);
        EXPECT_EQ(Count(GameItem::Gem), c.firstRun ? 10 : 0);
        EXPECT_EQ(Count(GameItem::Heart), c.firstRun ? 5 : 0);
    }
}

// Coins won from an offer or a video before the first level is finished are the player's to keep.
TEST_F(PlayerTest, FirstRunAmountsAreGivenOnlyOnce) {
    StartKernel();
    // The totals after the restart build on these starting amounts, so the test stops here if they
    // are not met.
    ASSERT_TRUE(Player::Instance()->m_isFirstTimePlay);
    ASSERT_EQ(Count(GameItem::Coin), 300);
    Player::Instance()->m_inventory.AddItem(GameItem::Coin, 50);
    Player::Instance()->m_inventory.ConsumeItem(GameItem::Heart, 2);

    Restart();  // killed, no quit
    StartKernel();
    // The first-run flag is true at both starts, so it cannot be what tells whether the gift was
    // already given. The totals show that it was not repeated: 300 + 50 = 350 coins and 5 - 2 = 3
    // hearts.
    EXPECT_TRUE(Player::Instance()->m_isFirstTimePlay) << "still no level played";
    EXPECT_EQ(Count(GameItem::Coin), 350);
    EXPECT_EQ(Count(GameItem::Heart), 3);
}

// Without an item catalogue there is nothing to give: the gift waits for a start that has one.
TEST_F(PlayerTest, FirstRunItemsRefusedByTheCatalogueComeAtTheNextStart) {
    const fs::path shipped = fs::path(KELVO_SOURCE_DIR) / "assets/Resources";
    UseHeader(*ReadFile(shipped / "LevelData/LevelHeader.json"));
    // This is well-formed JSON, but m_itemList holds a string where the items should be, so no
    // item can be found in it.
    PutAsset("Data/GameItemInfo.json", R"({"m_itemList": "broken"})");
    StartKernel();
    ASSERT_TRUE(Player::Instance()->m_isFirstTimePlay);
    EXPECT_EQ(Count(GameItem::Coin), 0);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "first-run items"));

    PutAsset("Data/GameItemInfo.json", *ReadFile(shipped / "Data/GameItemInfo.json"));
    // Storage is kept across this restart. If the refused start had recorded the gift as given,
    // the counts below would stay at 0.
    Restart();
    StartKernel();
    EXPECT_EQ(Count(GameItem::Coin), 300);
    EXPECT_EQ(Count(GameItem::Gem), 10);
    EXPECT_EQ(Count(GameItem::Heart), 5);
}

// The two kinds of mark read in opposite ways: ToturialTypeShowed turns true once marked, while
// the IsFirst queries turn false. Without a quit, only what the Mark calls stored themselves can
// be read back.
TEST_F(PlayerTest, MarksSurviveAKill) {
    StartKernel();
    Player::Instance()->MarkToturialTypeShowed(UIPopupNameType::Toturial3);
    Player::Instance()->MarkFirstOpenedGiftbox();
    Player::Instance()->MarkFirstShowTask();
    Restart();  // killed, no quit
    StartKernel();
    EXPECT_TRUE(Player::Instance()->ToturialTypeShowed(UIPopupNameType::Toturial3));
    EXPECT_FALSE(Player::Instance()->IsFirstOpenGiftbox());
    EXPECT_FALSE(Player::Instance()->IsFirstShowTask());
}

TEST_F(PlayerTest, UnlockingAnItemAddsItsAmountToWhatThePlayerHolds) {
    StartKernel();
    Player* player = Player::Instance();
    std::vector<GameItem::Type> raised;
    // The delegate keeps a reference to the local vector, so it must be unsubscribed before the
    // test returns.
    const auto record = engine::Delegate<void(GameItem::Type)>::FromCallable(
        [&raised](GameItem::Type type) { raised.push_back(type); });
    GameEvent::m_onGameItemUnlocked.Subscribe(record);

    player->m_inventory.AddItem(GameItem::BombBubble, 3);  // bought before level 6
    EXPECT_FALSE(player->IsItemUnlocked(GameItem::BombBubble));
    // The unlock adds 2 to the 3 already held, giving 5. The second call returns false, leaves the
    // count alone and raises no second event.
    EXPECT_TRUE(player->UnlockItem(GameItem::BombBubble));
    EXPECT_EQ(Count(GameItem::BombBubble), 5);
    EXPECT_TRUE(player->IsItemUnlocked(GameItem::BombBubble));
    EXPECT_FALSE(player->UnlockItem(GameItem::BombBubble)) << "handed out once";
    EXPECT_EQ(Count(GameItem::BombBubble), 5);
    EXPECT_EQ(raised, std::vector<GameItem::Type>{GameItem::BombBubble});

    EXPECT_TRUE(player->IsItemUnlocked(GameItem::ReliveCoin)) << "no unlock level";
    EXPECT_FALSE(player->UnlockItem(GameItem::ReliveCoin));
    // Emptied so that the error found below can only come from the query for None, which answers
    // true and still logs.
    Logs().Clear();
    EXPECT_TRUE(player->IsItemUnlocked(GameItem::None));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "How can get item for None"));
    // The checks above are all EXPECTs, so a failed one still reaches this line and the static
    // event does not keep a dead reference.
    GameEvent::m_onGameItemUnlocked.Unsubscribe(record);
}

TEST_F(PlayerTest, InventoryCountsAndTheirChangeEvents) {
    StartKernel();
    Inventory& inventory = Player::Instance()->m_inventory;
    std::vector<std::pair<GameItem::Type, int>> changes;
    const auto record = engine::Delegate<void(GameItem::Type, int)>::FromCallable(
        [&changes](GameItem::Type type, int count) { changes.emplace_back(type, count); });
    inventory.m_onGameItemChangeEvent.Subscribe(record);

    enum class Op { Set, Add, Consume };
    const struct {
        const char* name;
        int held;
        Op op;
        // Consume subtracts the amount and Add adds it, so 1 consumed by -2 gives 3. Results of
        // both are held within 0 and INT_MAX. INT_MIN has no positive counterpart in an int, so
        // that row fails if the amount is simply negated.
        int amount;
        int result;
    } cases[] = {
        {"consume more than held stops at 0", 3, Op::Consume, 5, 0},
        {"consume some", 7, Op::Consume, 2, 5},
        {"consume a negative amount adds", 1, Op::Consume, -2, 3},
        {"add", 2, Op::Add, 3, 5},
        {"add a negative amount stops at 0", 4, Op::Add, -10, 0},
        {"add past the largest count stops there", INT_MAX - 1, Op::Add, 10, INT_MAX},
        {"consume from the largest count", INT_MAX, Op::Consume, INT_MIN, INT_MAX},
        {"set is taken as given", 4, Op::Set, -3, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the starting count raises a change event of its own, which is cleared before the
        // operation under test.
        inventory.SetItem(GameItem::FireBubble, c.held);
        changes.clear();
        // The result of SetItem is not examined, so a Set row starts from the expected value and
        // passes the comparison below.
        int returned = c.result;
        if (c.op == Op::Set) inventory.SetItem(GameItem::FireBubble, c.amount);
        if (c.op == Op::Add) returned = inventory.AddItem(GameItem::FireBubble, c.amount);
        if (c.op == Op::Consume) returned = inventory.ConsumeItem(GameItem::FireBubble, c.amount);
        EXPECT_EQ(returned, c.result);
        // One operation raises exactly one event, and it carries the new count, not the
        // difference. Set reports -3 as given.
        EXPECT_EQ(changes, (std::vector<std::pair<GameItem::Type, int>>{{GameItem::FireBubble, c.result}}));
        Preferences::Reload();  // what is on the disk
        // A count below 0 reads as 0, and the repair is written back.
        EXPECT_EQ(inventory.GetItemCount(GameItem::FireBubble), std::max(c.result, 0));
        // The second reload drops the repaired value from memory, so a 0 read here for the -3 row
        // was really written.
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("GI_FireBubble"), std::max(c.result, 0));
    }
    inventory.m_onGameItemChangeEvent.Unsubscribe(record);
}

TEST_F(PlayerTest, RatePopupIsDueOnItsSchedule) {
    StartKernel();  // the shipped 40 levels
    Player* player = Player::Instance();
    const struct {
        // Never rated, the popup is due at level 10 and each 6 levels after. Once rated, it is due
        // each 10 levels after the rated one: 12 gives 22 and 32, while 42 is past the 40 levels.
        // Rated at 35, the next would be 45, so none is due.
        int rated;  // 0: never rated
        std::vector<int> due;
    } cases[] = {
        {0, {10, 16, 22, 28, 34, 40}},
        {6, {16, 26, 36}},
        {12, {22, 32}},
        {35, {}},
    };
    for (const auto& c : cases) {
        Preferences::SetInt("RecordUserRatedLevel", c.rated);
        std::vector<int> due;
        // The range runs past both ends of the level list, so a level below 1 or above 40 that
        // came out as due would show up.
        for (int level = -1; level <= 60; ++level)
            if (player->IsNeedShowRatePopupLevel(level)) due.push_back(level);
        EXPECT_EQ(due, c.due) << "rated at " << c.rated;
        EXPECT_EQ(player->GetPlayFreeVideoMaxCountByRate(), c.rated == 0 ? 2 : 9);
    }
}

TEST_F(PlayerTest, RatedLevelOnlyRises) {
    StartKernel();
    Player* player = Player::Instance();
    const struct {
        int record;
        int stored;
    } steps[] = {{0, 0}, {-4, 0}, {6, 6}, {3, 6}, {6, 6}, {16, 16}};
    // The record carries over from step to step, so the order matters: 3 is ignored because 6 came
    // before it, and 16 then replaces 6.
    for (const auto& step : steps) {
        player->RecordUserRatedLevel(step.record);
        Preferences::Reload();
        EXPECT_EQ(player->GetUserRatedLevel(), step.stored) << "after recording " << step.record;
    }
}

TEST_F(PlayerTest, LifeCountFromTheHostIsCheckedAndLivesStayWithinTheCap) {
    const struct {
        // Counts from 0 to 5 are taken as they are. Anything outside is replaced by 5 and logged.
        int host;
        int lives;
        bool warns;
    } cases[] = {{0, 0, false}, {3, 3, false}, {5, 5, false},
                 {-1, 5, true}, {6, 5, true},  {INT_MIN, 5, true}};
    StartKernel();
    Player* player = Player::Instance();
    EXPECT_EQ(player->GetHealthCount(), 5) << "the stand-in's count";
    // A count of 5 is also what a refused answer gives, so the recorded call is what proves that
    // the host was asked.
    const std::vector<std::string> calls = Host().CallLines();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "com.kelvo.main.lib.NativeUserData.getInt(\"lifeCount\")"),
        calls.end());
    for (const auto& c : cases) {
        Host().SetAnswer(std::string(engine::DesktopHost::kUserDataClass), "getInt", c.host);
        Logs().Clear();
        // Gaining focus makes the player ask the host again, so a new answer takes effect without
        // a restart.
        Run().world().NotifyApplicationFocus(true);
        EXPECT_EQ(player->GetHealthCount(), c.lives) << "host says " << c.host;
        EXPECT_EQ(
            Logs().Contains(LogLevel::Warning, "the host reports a life count of " + std::to_string(c.host)),
            c.warns);
    }
    Host().SetAnswer(std::string(engine::DesktopHost::kUserDataClass), "getInt", 4);
    Run().world().NotifyApplicationFocus(false);
    player->RestoreHealth(1);
    EXPECT_EQ(player->GetHealthCount(), LocalPushManager::MAX_HEALTH);
    // The lives are already at the cap, so one more changes nothing.
    player->RestoreHealth(1);
    EXPECT_EQ(player->GetHealthCount(), LocalPushManager::MAX_HEALTH);
    player->ConsumeHealth(7);
    EXPECT_EQ(player->GetHealthCount(), 0);
}

TEST_F(PlayerTest, UnlimitedLivesAreOnFromTheStartAndACountdownEndsOnTime) {
    StartKernel();
    PlayerHealth& health = *Player::Instance()->m_playerUnlimitedLife;
    EXPECT_TRUE(health.IsUnlimitedHealthMode);
    // A countdown runs as a routine of the world, so an unchanged number of routines shows that
    // none was started.
    const size_t routines = Run().world().routines().Count();
    health.OnPurchaseUnlimitedHealth();
    EXPECT_EQ(Run().world().routines().Count(), routines) << "the mode is already on: no countdown";

    // The mode is on after the launch, so it is switched off by hand to let a countdown begin.
    health.IsUnlimitedHealthMode = false;
    health.m_unlimitHealthTime = 0.09f;
    health.StartUnlimitedHealthMode();
    EXPECT_TRUE(health.IsUnlimitedHealthMode);
    // Five frames make about 0.083 s, still short of 0.09 s.
    Run().StepFrames(5);
    EXPECT_TRUE(health.IsUnlimitedHealthMode);
    Run().StepFrames(1);  // 6 frames of 1/60 s cover 0.09 s
    EXPECT_FALSE(health.IsUnlimitedHealthMode);
    // Six frames make 0.1 s, yet the remaining time ends at exactly 0, not at -0.01.
    EXPECT_EQ(health.m_unlimitHealthTime, 0.0f);
    health.SaveUnlimitedTime();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GameDataManager::Instance()->GetFloat(GameDataManager::Keys::UnlimitedLifeTime, -1.0f), 0.0f);
}

TEST_F(PlayerTest, MarksAndCountersUseTheirKeys) {
    StartKernel();
    Player* player = Player::Instance();
    EXPECT_FALSE(player->ToturialTypeShowed(UIPopupNameType::Toturial3));
    player->MarkToturialTypeShowed(UIPopupNameType::Toturial3);
    EXPECT_TRUE(player->ToturialTypeShowed(UIPopupNameType::Toturial3));
    // The key is the popup type's name followed by Toturial. Changing how it is built would make
    // marks in existing saves read as not shown.
    EXPECT_EQ(Preferences::GetInt("Toturial3Toturial"), 1);
    EXPECT_FALSE(player->ToturialTypeShowed(UIPopupNameType::Toturial4));

    EXPECT_TRUE(player->IsFirstOpenGiftbox());
    player->MarkFirstOpenedGiftbox();
    EXPECT_FALSE(player->IsFirstOpenGiftbox());
    player->MarkFirstShowTask();
    // The default of 7 shows that a 0 was written and that the key is not merely absent.
    EXPECT_EQ(Preferences::GetInt("IsFirstShowTask", 7), 0);
    EXPECT_FALSE(player->IsFirstShowTask());

    // Only a stored 1 reads as true; other non-zero values do not.
    for (const auto& [stored, pushed] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        Preferences::SetInt("IsPushLevelCompleted", stored);
        EXPECT_EQ(player->m_isPushedFinishLevel(), pushed) << stored;
    }
    // With an argument the call stores the flag, without one it reads it. The loop left -1 behind,
    // so the true read after the reload comes from this call.
    player->m_isPushedFinishLevel(true);
    EXPECT_EQ(player->IncreasePlayCount(), 1);
    EXPECT_EQ(player->IncreasePlayCount(), 2);
    EXPECT_EQ(player->IncreasePlayVideoCount(), 1);
    // Overwrites the 1 that the increase before it stored, so 4 is expected after the reload.
    player->SetPlayVideoCount(4);

    Preferences::Reload();  // saved at once
    EXPECT_TRUE(player->m_isPushedFinishLevel());
    EXPECT_EQ(player->GetPlayCount(), 2);
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 2);
    EXPECT_EQ(player->GetContinuePlayVideoCount(), 4);
    EXPECT_FALSE(player->IsNoAdMode());
    EXPECT_EQ(player->m_noAdsLevel, 6);
}

}  // namespace
}  // namespace KelvoGame::Bubble
