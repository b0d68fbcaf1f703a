/*
 * Pauses, resumes, quits and replays a running level through taps and the back key, then checks
 * the popups, the clock, the result and the stored level status. The helpers find popups by name
 * in the UI manager and tell a hidden popup from a shown one by its active flag. Pausing sets the
 * time scale to zero while frames still run, so waits are limited by frames and not by game time.
 * Whether a shot has been played decides what a replay does: before one it goes through the start
 * popup, after one it loses the level. The parameterised tests at the end leave the popups out and
 * restart through the game mode.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/LevelManager.h"
#include "app/Player.h"
#include "board/BubbleGraphic.h"
#include "board/GameState.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/UIInGameTopBar.h"
#include "rules/BubbleScoreManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/gameui/UIPauseNoneNativeAdsPopup.h"
#include "ui/gameui/UIPausedPopup.h"
#include "ui/gameui/UIQuitPlayPopup.h"
#include "ui/inout/UIButton.h"
#include "ui/inout/UIInOutAnimation.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble {
namespace {

using Name = UI::UIPopupNameType;

// Pause, quit and replay in a level in play, with taps on the screen and the back key.
class PlayPause : public PlayTurnFixture {
protected:
    static UI::UIPopup* Popup(Name name) { return UI::UIManager::Instance()->GetPopupByName(name); }
    // A popup can exist and be switched off, so being found is not enough. Null counts as not up.
    static bool IsUp(Name name) { return Popup(name) && Popup(name)->gameObject()->activeSelf(); }
    template <typename T>
    static T* Content(Name name) {
        // Null stands for two cases, no such popup or a popup without this component; the tests
        // use the result directly once they know the popup is up.
        return Popup(name) ? Popup(name)->GetComponent<T>() : nullptr;
    }
    static Play::GamePlayUIManager* Screen() { return CachedComponent<Play::GamePlayUIManager>::Instance(); }
    static GameResultType Result() { return GamePlayScene::Instance()->m_gameState()->m_resultType(); }
    // The frame between down and up lets the game see the key held. The frame after the release
    // makes the next call a new press instead of a continued one.
    void PressBack() {
        Input().KeyDown(engine::KeyCode::Escape);
        StepFrames(1);
        Input().KeyUp(engine::KeyCode::Escape);
        StepFrames(1);
    }
    // Returns at once if the popup is already hidden, and otherwise gives its closing up to 120
    // frames.
    bool Gone(Name name) {
        return StepUntil([name] { return !IsUp(name); }, 120);
    }
    // A failed assertion in here leaves only this helper, not the test that called it, so the
    // test's next lines still run.
    void TapPause() { ASSERT_TRUE(Tap(*Screen()->m_topBar()->m_pauseButton)); }
    // The pause popup's close button, which plays on.
    static engine::Button* Close() {
        // Needs the pause popup to exist. The button is recognised by its object's name alone, so
        // renaming that object in the popup makes this return null.
        for (engine::Button* button :
             Popup(Name::Paused)->gameObject()->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == "Close") return button;
        return nullptr;
    }
    // Reads the look without native ads; the quit test checks that the popup is indeed in that
    // mode.
    static GameUI::UIPauseNoneNativeAdsPopup* PauseLook() {
        return Content<GameUI::UIPausedPopup>(Name::Paused)->m_pauseNoneNativeAdsPanel.get();
    }
    // Starts a shot and runs frames until it is on its way.
    bool LaunchAShot() {
        // The hand plays its gesture bit by bit, and each bit needs a frame for the game to take
        // it in. A false return means that the turret didn't accept the gesture or that no bubble
        // left it in time.
        AutoPlay::TurretHand hand;
        if (!hand.Begin({0.0f, 1.0f})) return false;
        while (hand.m_isBusy()) {
            hand.Step(Input());
            StepFrames(1);
        }
        // The hand being done doesn't yet mean that a bubble is flying, so up to 30 more frames
        // are allowed for the list to fill.
        return StepUntil([] { return !Level()->m_gameContext().m_shootingBubbleList.empty(); }, 30);
    }
    // Needs a shot in flight: front() on an empty list is undefined, so the list is checked before
    // this is called.
    static engine::Vector3 ShotAt() {
        const BubbleEntity* shot = Level()->m_gameContext().m_shootingBubbleList.front();
        return shot->m_bubbleGraphic->transform()->position();
    }
    static const LevelItemStatus& Status(int level) {
        return *LevelManager::Instance()->GetLevelStatus(level);
    }
    bool BackOnTheLevelSelect() {
        return StepUntil(
            [] {
                // The null check on the current scene has to stand before the look at its type, as
                // this is polled all through the scene change.
                return !Shell()->IsInSceneTransition() && Shell()->CurrentScene() &&
                       Shell()->CurrentScene()->SceneType() == SceneInfo::Type::Level;
            },
            600);
    }
};

TEST_F(PlayPause, PauseStopsTheShotInFlightAndPlayGoesOnWhenThePopupGoes) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    ASSERT_TRUE(LaunchAShot());
    TapPause();
    ASSERT_TRUE(IsUp(Name::Paused));
    EXPECT_TRUE(Screen()->m_isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_FALSE(Level()->m_gameContext().m_shootingBubbleList.empty());
    // Position and clock are taken after the pause has set in. With the time scale at zero nothing
    // may move, so the comparisons after 60 frames are exact, without a tolerance.
    const engine::Vector3 stopped = ShotAt();
    const float clock = engine::Time::time();
    StepFrames(60);
    EXPECT_EQ(ShotAt().y, stopped.y) << "the shot hangs in the air";
    EXPECT_EQ(engine::Time::time(), clock);
    // The popup's close button takes it away: the shot flies on and lands.
    ASSERT_TRUE(Tap(*Close()));
    ASSERT_TRUE(Gone(Name::Paused));
    StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Screen()->m_isPaused());
    ASSERT_TRUE(TurnEnds());
    // Exactly one shot in the history shows that the pause neither lost the shot nor counted it
    // twice, and that the taps on the buttons fired no other.
    EXPECT_EQ(Level()->m_gameContext().m_shootHistory.size(), 1u);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlayPause, TheBackKeyPausesWithoutAPopupAndOtherwiseLeavesItToThePopupManager) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    PressBack();
    ASSERT_TRUE(IsUp(Name::Paused)) << "no popup up: the back key pauses";
    // The pause popup, shown by name, stays for its buttons.
    PressBack();
    // A popup on its way out may still be active for some frames. Waiting 40 keeps a slow close
    // from passing for a popup that stays.
    StepFrames(40);
    EXPECT_TRUE(IsUp(Name::Paused));
    // Quit asks first, on the stack: the back key takes the question away and leaves the pause up.
    ASSERT_TRUE(Tap(*PauseLook()->m_UIButton));
    ASSERT_TRUE(IsUp(Name::QuitPlay));
    PressBack();
    ASSERT_TRUE(Gone(Name::QuitPlay));
    EXPECT_TRUE(IsUp(Name::Paused));
    // Turning the question down must leave the level undecided; only the OK button may lose it.
    EXPECT_EQ(Result(), GameResultType::None);
    // Cancel answers the same.
    ASSERT_TRUE(Tap(*PauseLook()->m_UIButton));
    ASSERT_TRUE(Tap(*Content<GameUI::UIQuitPlayPopup>(Name::QuitPlay)->m_cancelButton));
    ASSERT_TRUE(Gone(Name::QuitPlay));
    EXPECT_TRUE(IsUp(Name::Paused));
    ASSERT_TRUE(Tap(*Close()));
    ASSERT_TRUE(Gone(Name::Paused));
    EXPECT_EQ(Result(), GameResultType::None);
    // Closing the popup has to hand the board back in a playable state, not just hide the panel.
    EXPECT_TRUE(TurnEnds()) << "play goes on";
}

TEST_F(PlayPause, QuitFromTheQuitPopupLosesTheLevelOnceAndTheLosePopupLeadsBackToTheMap) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    // One full turn is played first, so the quit comes from a level that is truly under way.
    ASSERT_TRUE(LaunchAShot());
    ASSERT_TRUE(TurnEnds());
    TapPause();
    EXPECT_EQ(Content<GameUI::UIPausedPopup>(Name::Paused)->m_isNativeAdsMode(), false);
    EXPECT_EQ(PauseLook()->m_levelNameText->text(), "LEVEL 1");
    ASSERT_TRUE(Tap(*PauseLook()->m_UIButton));
    ASSERT_TRUE(Tap(*Content<GameUI::UIQuitPlayPopup>(Name::QuitPlay)->m_okButton));
    // The result changes some frames after the tap, and the lose popup comes later still, so each
    // gets its own wait.
    ASSERT_TRUE(StepUntil([] { return Result() == GameResultType::Lost; }, 300));
    EXPECT_TRUE(Gone(Name::Paused));
    // Nobody closed the pause popup by its button here, yet the clock must run again, or the rest
    // of the level's end would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([] { return IsUp(Name::Lose); }, 300));
    const auto* lose = Content<GameUI::UILosePopup>(Name::Lose);
    ASSERT_FALSE(lose->m_isNativeAdsMode);
    // This panel shows the bare number, while the pause panel above writes "LEVEL 1".
    EXPECT_EQ(lose->m_loseNoneNativeAdsPanel->m_levelNameText->text(), "1");
    // The popup waits for the player; the map button takes the player back.
    StepFrames(120);
    ASSERT_TRUE(IsUp(Name::Lose));
    EXPECT_EQ(Shell()->CurrentScene()->SceneType(), SceneInfo::Type::GamePlay);
    engine::Button* menu = lose->m_loseNoneNativeAdsPanel->m_buttonMenu.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Tap(*menu));
    ASSERT_TRUE(BackOnTheLevelSelect());
    // Exactly one loss, read after the scene has been left: neither the lose popup nor the way
    // back to the level select may record it again.
    EXPECT_EQ(Status(1).m_loseCount, 1);
    EXPECT_EQ(Status(1).m_winCount, 0);
    EXPECT_EQ(Status(1).m_lastPlayResult, GameResultType::Lost);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlayPause, ReplayBeforeTheFirstShotRestartsTheLevelThroughTheStartPopupForALife) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    const int shots = GamePlayScene::Instance()->bubbleShooter()->GetBubbleQueueCount();
    const int lives = Player::Instance()->GetHealthCount();
    // No shot has been made, so the score would be zero anyway. The 700 points give the restart
    // something to clear, without which the score check below would prove nothing.
    GamePlayScene::Instance()->scoreManager()->AddScore(700);
    TapPause();
    ASSERT_TRUE(Tap(*PauseLook()->m_buttonRetry));
    ASSERT_TRUE(StepUntil([] { return IsUp(Name::StartGame); }, 120));
    EXPECT_TRUE(Gone(Name::Paused));
    auto* start = Content<GameUI::UIStartGamePopup>(Name::StartGame);
    // The play button is tapped only after the popup has finished its entry and loaded its
    // resources.
    ASSERT_TRUE(StepUntil([start] { return start->m_showAnimCompleted() && start->m_isLoadedRes(); }, 240));
    ASSERT_TRUE(Tap(*start->m_playButton));
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    EXPECT_EQ(Shell()->CurrentScene()->SceneType(), SceneInfo::Type::GamePlay)
        << "the same scene plays again";
    EXPECT_EQ(GamePlayScene::Instance()->scoreManager()->m_score(), 0);
    EXPECT_EQ(GamePlayScene::Instance()->bubbleShooter()->GetBubbleQueueCount(), shots);
    EXPECT_EQ(Result(), GameResultType::None);
    // The unlimited-life object may be missing, hence the null check before its flag. With 5 lives
    // the replay leaves 4, or still 5 in unlimited mode.
    const bool unlimited = Player::Instance()->m_playerUnlimitedLife &&
                           Player::Instance()->m_playerUnlimitedLife->IsUnlimitedHealthMode;
    EXPECT_EQ(Player::Instance()->GetHealthCount(), unlimited ? lives : lives - 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlayPause, ReplayAfterAShotLosesTheLevelAsAQuitDoes) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    ASSERT_TRUE(LaunchAShot());
    ASSERT_TRUE(TurnEnds());
    TapPause();
    ASSERT_TRUE(Tap(*PauseLook()->m_buttonRetry));
    ASSERT_TRUE(StepUntil([] { return Result() == GameResultType::Lost; }, 300));
    // Looked at in the moment the result turns to Lost: the retry button must not have opened the
    // start popup on the way, as it does before the first shot.
    EXPECT_FALSE(IsUp(Name::StartGame));
    ASSERT_TRUE(StepUntil([] { return IsUp(Name::Lose); }, 300));
}

// Restarting at once, before any shot: what the board's clearing tells the goal is not counted.
class RestartBeforeAShot : public PlayPause, public testing::WithParamInterface<int> {};

TEST_P(RestartBeforeAShot, NeitherWinsNorLosesTheLevel) {
    ASSERT_TRUE(OpenLevel(Definition(GetParam())));
    // The same goal object is read again after the restart, so this relies on the restart
    // resetting it in place and not replacing it.
    const Play::BaseGameTarget* goal = GamePlayScene::m_gameMode()->m_gameTarget();
    ASSERT_NE(goal, nullptr);
    // The counts are taken from the opened level instead of being written down here, so the one
    // test fits all three kinds of goal.
    const int current = goal->m_curCollectionCount();
    const int required = goal->m_maxCollectionCount();
    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    // The turret can be ready while effects of the cleared board are still arriving. Two more
    // seconds' worth of frames let a late one show up in the counts.
    StepFrames(120);
    EXPECT_EQ(Result(), GameResultType::None);
    EXPECT_EQ(goal->m_curCollectionCount(), current);
    EXPECT_EQ(goal->m_maxCollectionCount(), required);
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 0);
    EXPECT_FALSE(goal->m_isTargetAcquired());
    EXPECT_EQ(GamePlayScene::Instance()->scoreManager()->m_score(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// A diamond level, an animal level and a dragon level.
INSTANTIATE_TEST_SUITE_P(Goals, RestartBeforeAShot, testing::Values(1, 3, 21));

}  // namespace
}  // namespace KelvoGame::Bubble
