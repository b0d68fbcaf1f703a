/*
 * Plays level 1 to a win, a loss or a quit in the real play scene and checks what the end of the
 * level shows, pays and saves. A test first sets the profile (history, coins, lives), then opens
 * the level, brings it to its end and answers the popups, mostly by taps. The combat history must
 * be filled before the level ends, because the run of losses in it decides whether a continue is
 * offered before the lose popup. Afterwards the tests read back the coins, level status and
 * results file, and most also check the number of logged errors.
 */
#include <gtest/gtest.h>

#include "CaseName.h"

#include "app/DoubleCoinHelper.h"
#include "app/ResourceManager.h"
#include "app/SaleItemInfo.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/logic/GameLogicLose.h"
#include "scenes/LevelEndFixture.h"
#include "ui/gameui/UIFreeVideoPopup.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"
#include "ui/gameui/UIWinPopup.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble {
namespace {

using Result = CombatHistory::ResultType;

// Adds to the shared fixture a way to open the level with a pre-game item, the price of a continue
// and a history that already holds losses.
class LevelEnd : public LevelEndFixture {
protected:
    // Opens level 1 as the start popup would, with the pre-game items chosen.
    bool OpenLevel1(bool doubleCoins) {
        // The settings are built by hand because the double coins item travels in
        // m_preGameBooster; only its name is filled in here.
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = 1;
        settings->m_levelDefinition = Definition(1);
        if (doubleCoins) {
            SaleItemInfo::Item item;
            item.m_name = GameItem::Type::DoubleCoins;
            settings->m_preGameBooster.push_back(item);
        }
        Shell()->LoadScene(SceneInfo::Type::GamePlay, settings);
        // Ready means the turret accepts a shot, which comes later than the load itself. False
        // after 900 frames without it.
        return StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900);
    }
    // Read from the in-game sale catalogue, so the expected balance follows a change of price.
    static int RelivePrice() {
        return ResourceManager::Instance()
            ->m_saleItemInfo->GetItemByGameItemType(GameItem::Type::ReliveCoin, SaleItemInfo::SaleAt::InGame)
            ->m_coin;
    }
    // The loss before this one: the continue is offered from the second loss in a row.
    static void LostBefore() {
        // Both entries are for level 7 while the tests play level 1: the run of losses is counted
        // across levels. One ends as Lose and the other as Surrent.
        History().AddCombatInfo(7, Result::Lose, 1000);
        History().AddCombatInfo(7, Result::Surrent, 1000);
    }
};

// The parameter tells whether the double coins item is taken into the level.
class WinPays : public LevelEnd, public testing::WithParamInterface<bool> {};

TEST_P(WinPays, TheCatalogueRewardOnceAndALifeThenNextLeadsToTheLevelSelect) {
    const bool doubleCoins = GetParam();
    // A fixed seed, set before the level opens, keeps the random draws the same from run to run;
    // the test needs the automatic play to win.
    engine::Random::InitState(7);
    // Level 2 has to start locked, or its unlocking at the end would prove nothing.
    ASSERT_FALSE(Status(2).m_isUnlocked);
    // Starting from 3, the life given back by the win shows as 4 below.
    Profile().m_playerHealthCount = 3;
    const int coinsBefore = Coins();
    ASSERT_TRUE(OpenLevel1(doubleCoins));
    ASSERT_EQ(PlayToTheEnd(), GameResultType::Win);
    ASSERT_TRUE(WaitForPopup(Name::Win));

    const LevelItemStatus& won = Status(1);
    EXPECT_EQ(won.m_winCount, 1);
    EXPECT_GT(won.m_highestScore, 0);
    EXPECT_GE(won.m_highestStars, 1) << "level 1's first star is within reach of a win";
    // The expected reward is worked out from the score and stars the win recorded, not from a
    // fixed number. The check that it is above zero keeps the coin comparison from passing when
    // nothing was paid.
    const int reward = DoubleCoinHelper::GetWinRewardCoins(1, won.m_lastScore, won.m_lastStars, doubleCoins);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Coins(), coinsBefore + reward);
    auto* plain = Content<GameUI::UIWinPopup>(Name::Win)->m_winNoneNativeAdsPanel.get();
    EXPECT_EQ(plain->m_coinRewardText->text(), std::to_string(reward));
    EXPECT_EQ(plain->m_scoreText->text(), std::to_string(won.m_lastScore));
    EXPECT_EQ(plain->m_levelNameText->text(), "1") << "the plain look shows the bare number";
    EXPECT_EQ(Profile().GetHealthCount(), 4) << "a win gives one life back";
    // Read back from the file while the win popup is still up, so the result must be saved before
    // the player presses anything.
    const std::vector<CombatHistory::CombatInfo> results = ResultsOnFile();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.back().levelName, 1);
    EXPECT_EQ(results.back().result, Result::Victory);
    EXPECT_GT(results.back().usedTime, 0);

    StepFrames(120);  // the stars land; nothing more is paid meanwhile
    TapOn(plain->m_buttonNext.get());
    ASSERT_TRUE(BackOnTheLevelSelect());
    EXPECT_EQ(Coins(), coinsBefore + reward) << "paid once";
    // The map opens, then the marker walks on to the level the win has opened.
    EXPECT_TRUE(StepUntil([] { return Status(2).m_isUnlocked; }, 120));
    EXPECT_GE(LevelManager::Instance()->m_lastUnlockLevelName, 2);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Runs the test with false and true, named Plain and Doubled.
INSTANTIATE_TEST_SUITE_P(DoubleCoins, WinPays, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Doubled" : "Plain"; });

TEST_F(LevelEnd, AFirstLossGetsNoOfferAndTheMapButtonReturnsWithTheLossSavedAndNothingPaid) {
    // Fills the history to its limit with victories, which does two jobs. The coming loss is the
    // first in a row, so no offer is due, and it has to push out the oldest entry: levels 20 to 27
    // become 21 to 27 followed by 1, which is 8 entries with 21 in front.
    for (int i = 0; i < CombatHistory::MAX_COMBAT_RESULT; ++i)
        History().AddCombatInfo(20 + i, Result::Victory, 1000);
    const int coinsBefore = Coins();
    const int livesBefore = Profile().GetHealthCount();
    ASSERT_TRUE(OpenAndMissTheOnlyShot());
    ASSERT_TRUE(WaitForPopup(Name::Lose));
    EXPECT_FALSE(Up(Name::FreeVideoSupplement)) << "one loss in a row is not enough for a continue";
    // Result() calls the fixture's function and gives a GameResultType, while Result::Lose further
    // down uses the alias for the history's type. They do not clash because a name before :: is
    // looked up only among types and namespaces.
    EXPECT_EQ(Result(), GameResultType::Lost);
    auto* plain = Content<GameUI::UILosePopup>(Name::Lose)->m_loseNoneNativeAdsPanel.get();
    EXPECT_EQ(plain->m_coinRewardText->text(), "1") << "the consolation is shown";
    TapOn(plain->m_buttonMenu.get());
    ASSERT_TRUE(BackOnTheLevelSelect());

    EXPECT_EQ(Status(1).m_loseCount, 1);
    EXPECT_EQ(Status(1).m_winCount, 0);
    EXPECT_FALSE(Status(2).m_isUnlocked);
    EXPECT_EQ(Coins(), coinsBefore) << "a loss pays nothing";
    EXPECT_EQ(Profile().GetHealthCount(), livesBefore);
    const std::vector<CombatHistory::CombatInfo> results = ResultsOnFile();
    ASSERT_EQ(results.size(), 8u) << "the newest 8 are kept";
    EXPECT_EQ(results.front().levelName, 21);
    EXPECT_EQ(results.back().levelName, 1);
    EXPECT_EQ(results.back().result, Result::Lose);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(LevelEnd, RetryPlaysTheLevelAgainInPlace) {
    ASSERT_TRUE(OpenAndMissTheOnlyShot());
    ASSERT_TRUE(WaitForPopup(Name::Lose));
    // Kept to compare after the replay: the same pointer means the level restarted inside the
    // scene that was already loaded.
    const BaseScene* scene = Shell()->CurrentScene();
    TapOn(Content<GameUI::UILosePopup>(Name::Lose)->m_loseNoneNativeAdsPanel->m_buttonRetry.get());
    ASSERT_TRUE(WaitForPopup(Name::StartGame)) << "the retry goes through the start popup";
    EXPECT_EQ(Result(), GameResultType::Lost) << "until play is pressed";
    TapOn(Content<GameUI::UIStartGamePopup>(Name::StartGame)->m_playButton.get());
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    EXPECT_EQ(Shell()->CurrentScene(), scene);
    EXPECT_EQ(Result(), GameResultType::None);
    EXPECT_FALSE(Up(Name::Lose));
    // Still 1 after the restart: the retry neither removes the loss nor counts it again.
    EXPECT_EQ(Status(1).m_loseCount, 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(LevelEnd, ClosingTheStartPopupOfARetryReturnsToTheLevelSelect) {
    ASSERT_TRUE(OpenAndMissTheOnlyShot());
    ASSERT_TRUE(WaitForPopup(Name::Lose));
    TapOn(Content<GameUI::UILosePopup>(Name::Lose)->m_loseNoneNativeAdsPanel->m_buttonRetry.get());
    ASSERT_TRUE(WaitForPopup(Name::StartGame));
    // Closed through the manager instead of a tap. With play never pressed the loss stands,
    // counted once.
    UI::UIManager::Instance()->HidePopup(Name::StartGame, false);
    ASSERT_TRUE(BackOnTheLevelSelect());
    EXPECT_EQ(Status(1).m_loseCount, 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(LevelEnd, AQuitFromThePauseMenuIsALossWithoutAnOffer) {
    // With these losses on record a normal loss would bring the offer, so its absence below is due
    // to the quit.
    LostBefore();
    const int coinsBefore = Coins();
    ASSERT_TRUE(OpenLevel(Definition(1)));
    // Calls the game mode directly, without opening the pause menu.
    CachedComponent<Play::GameMode>::Instance()->OnPlayerWantQuit();
    ASSERT_TRUE(WaitForPopup(Name::Lose));
    EXPECT_FALSE(Up(Name::FreeVideoSupplement));
    EXPECT_EQ(Result(), GameResultType::Lost);
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_EQ(ResultsOnFile().back().result, Result::Lose);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// How the player answers the continue offer after a second loss in a row.
struct OfferCase {
    const char* name;
    enum class Answer { Video, Coins } answer;
    // Watched leaves the desktop host as it is; the other two script it before the level opens.
    enum class VideoEnd { Watched, ClosedEarly, FailsToStart } video;
    // Whether play is expected to go on after the answer; otherwise the lose popup must follow.
    bool continues;
};

class ContinueOffer : public LevelEnd, public testing::WithParamInterface<OfferCase> {};

TEST_P(ContinueOffer, GivesFiveShotsOnlyForAWatchedVideoOrThePrice) {
    const OfferCase& c = GetParam();
    LostBefore();
    // A known balance that covers the price, so the coin button is shown and the sums below start
    // from 500.
    Profile().m_inventory.SetItem(GameItem::Type::Coin, 500);
    const std::string advert(engine::DesktopHost::kAdvertClass);
    if (c.video == OfferCase::VideoEnd::ClosedEarly) Host().SetRewardedVideo(false);
    if (c.video == OfferCase::VideoEnd::FailsToStart)
        Host().SetFailure(advert, "playVideoAds", "no activity");
    ASSERT_TRUE(OpenAndMissTheOnlyShot());
    ASSERT_TRUE(WaitForPopup(Name::FreeVideoSupplement));
    // Read with the offer already up, so the increase of one checked below comes from the answer,
    // even when it is paid in coins.
    const int videosBefore = Profile().GetContinuePlayVideoCount();
    auto* offer = Content<GameUI::UIFreeVideoPopup>(Name::FreeVideoSupplement);
    ASSERT_TRUE(offer->m_buttonCoin->gameObject()->activeSelf()) << "500 coins cover the price";
    TapOn(c.answer == OfferCase::Answer::Video ? offer->m_buttonFree.get() : offer->m_buttonCoin.get());

    if (c.continues) {
        ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
        // The level's only shot is spent by now, so the queue holds just the shots the continue
        // gave.
        EXPECT_EQ(CachedComponent<Play::BubbleShooterManager>::Instance()->GetBubbleQueueCount(),
                  Play::GameLogicLose::kContinueShots);
        EXPECT_EQ(Result(), GameResultType::None);
        EXPECT_FALSE(Up(Name::Lose));
    } else {
        ASSERT_TRUE(WaitForPopup(Name::Lose));
        EXPECT_EQ(Result(), GameResultType::Lost);
    }
    // Only the coin answer costs anything; a video that is closed early or fails leaves the 500
    // untouched.
    EXPECT_EQ(Coins(), c.answer == OfferCase::Answer::Coins ? 500 - RelivePrice() : 500);
    EXPECT_EQ(Profile().GetContinuePlayVideoCount(), videosBefore + 1) << "counted, taken or not";
    // The scripted failure must be logged exactly once, and the other cases must log no error.
    const int expectedErrors = c.video == OfferCase::VideoEnd::FailsToStart ? 1 : 0;
    EXPECT_EQ(logs().ErrorCount(), expectedErrors) << ::testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinueOffer,
    testing::Values(
        OfferCase{"VideoWatched", OfferCase::Answer::Video, OfferCase::VideoEnd::Watched, true},
        OfferCase{"VideoClosedEarly", OfferCase::Answer::Video, OfferCase::VideoEnd::ClosedEarly, false},
        OfferCase{"VideoFailsToStart", OfferCase::Answer::Video, OfferCase::VideoEnd::FailsToStart, false},
        OfferCase{"PaidWithCoins", OfferCase::Answer::Coins, OfferCase::VideoEnd::Watched, true}),
    kelvotest::CaseName());

TEST_F(LevelEnd, AContinueIsGivenOnceAndALateVideoMessageGivesNoSecond) {
    LostBefore();
    ASSERT_TRUE(OpenAndMissTheOnlyShot());
    ASSERT_TRUE(WaitForPopup(Name::FreeVideoSupplement));
    TapOn(Content<GameUI::UIFreeVideoPopup>(Name::FreeVideoSupplement)->m_buttonFree.get());
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    // The Android layer repeats itself: no more shots come of it.
    Host().PostMessage({"SdkSupportManager", "OnSdkCallbackVideoWatchCompleted", "again"});
    // Lets the posted message be delivered before the count is read; otherwise the check could
    // pass just because it had not arrived yet.
    StepFrames(2);
    EXPECT_EQ(CachedComponent<Play::BubbleShooterManager>::Instance()->GetBubbleQueueCount(),
              Play::GameLogicLose::kContinueShots);
    // Uses up the continue's shots straight upwards, stopping early if one of them decides the
    // level.
    for (int shot = 0; shot < Play::GameLogicLose::kContinueShots && Result() == GameResultType::None;
         ++shot) {
        // Waits for either outcome, because once the level is decided the turret may never be
        // ready again.
        ASSERT_TRUE(StepUntil(
            [] { return AutoPlay::TurretHand::CanShoot() || Result() != GameResultType::None; }, 900));
        // The wait may have ended on a decision, so the result is checked again before shooting.
        if (Result() == GameResultType::None) {
            ASSERT_TRUE(Shoot({0.0f, 1.0f}));
        }
    }
    // The last shot still has to fly and land before the result is known.
    ASSERT_TRUE(StepUntil([] { return Result() != GameResultType::None; }, 900));
    // Winning this way is possible and brings no lose popup, so the rest of the test would not
    // apply.
    if (Result() == GameResultType::Win) GTEST_SKIP() << "the straight shots won the level";
    ASSERT_TRUE(WaitForPopup(Name::Lose));
    EXPECT_FALSE(Up(Name::FreeVideoSupplement)) << "no second offer in one game";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(LevelEnd, AShotThatLandsOnceTheLevelIsDecidedStillFinishesItsMerge) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    // The hand is stepped here frame by frame so that the test can act while the shot is still in
    // the air.
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin({0.0f, 1.0f}));
    while (hand.m_isBusy()) {
        hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
    }
    // The character's throw lets the shot go a few frames after the release.
    ASSERT_TRUE(StepUntil([] { return !Level()->m_gameContext().m_shootingBubbleList.empty(); }, 60));
    // Decided while the shot flies, as a goal completed by the frame before would.
    GamePlayScene::Instance()->m_gameState()->ChangeResultType(GameResultType::Win);
    // An empty shooting list means the shot has landed; the frames after it give the merge time to
    // finish.
    ASSERT_TRUE(StepUntil([] { return Level()->m_gameContext().m_shootingBubbleList.empty(); }, 240));
    StepFrames(30);
    // Counts the bubbles in the level still marked as attaching. One left over would mean that
    // deciding the level cut the merge short.
    int merging = 0;
    for (auto* node = Level()->m_bubbleLists().First(); node; node = node->Next())
        merging += node->Value()->m_isAttachingPlayerBubble ? 1 : 0;
    EXPECT_EQ(merging, 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
