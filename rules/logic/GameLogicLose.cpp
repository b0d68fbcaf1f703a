/*
 * Takes a lost level from the settling board to a continue, a restart in place or the level
 * select. LogicCoroutine holds the whole order of steps; the popup handlers hide their popup and
 * leave flags behind, and the coroutine, which polls whether the popup is still active, reads
 * those flags once it has closed. StartLogic clears the flags and blocks the turret, and OnFinish
 * lifts that block, so the two must stay paired.
 */
#include "rules/logic/GameLogicLose.h"

#include <utility>

#include "app/DoubleCoinHelper.h"
#include "app/GameItem.h"
#include "app/LoadingUIManager.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/SaleItemInfo.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "goals/BaseGameTarget.h"
#include "presentation/MainCharacter.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIFreeVideoPopup.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::Play {

namespace {

using Page = SdkSupportNS::SdkSupportManager::PlcType;
using Result = CombatHistory::ResultType;
using UI::UIPopupNameType;

constexpr float kFailAnimSeconds = 1.1f;  // the lost board and the character's dismay stay in view
constexpr float kAfterPopupSeconds = 0.5f;
constexpr float kLoadingFadeIn = 0.25f;
constexpr float kBeforeLeavingSeconds = 0.2f;
constexpr int kRetryLives = 1;

UI::UIPopup* Popup(UIPopupNameType name) {
    UI::UIManager* popups = UI::UIManager::Instance();
    return popups ? popups->GetPopupByName(name) : nullptr;
}

// A missing manager or popup counts as inactive, so a wait on this ends instead of holding the
// sequence forever.
bool IsActive(UIPopupNameType name) {
    const UI::UIPopup* popup = Popup(name);
    return popup && popup->gameObject()->activeSelf();
}

void Hide(UIPopupNameType name) {
    if (UI::UIManager* popups = UI::UIManager::Instance()) popups->HidePopup(name, false);
}

bool IsUnlimited(const Player& player) {
    return player.m_playerUnlimitedLife && player.m_playerUnlimitedLife->IsUnlimitedHealthMode;
}

// Whether a retry can be paid for: unlimited mode passes even with a health count of 0, otherwise
// at least kRetryLives must be left. Without a player there is no retry.
bool HasLife() {
    const Player* player = Player::Instance();
    return player && (IsUnlimited(*player) || player->GetHealthCount() >= kRetryLives);
}

}  // namespace

void GameLogicLose::StartLogic(const Args* args) {
    // Answers from an earlier run must not leak into this one: a leftover m_restartOnFinish, for
    // example, would make OnFinish restart the level even after a continue.
    m_retryLevel = false;
    m_restartOnFinish = false;
    m_usedHasReplenishment = false;
    StopWaitingForVideo();
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().Block(ShootLogic::Lose);
    BaseGameLogic::StartLogic(args);
}

// False without arguments and without a "from" entry, so a loss by running out of shots needs to
// pass nothing.
bool GameLogicLose::IsFromMenu() const {
    if (!m_args) return false;
    const auto from = m_args->find("from");
    return from != m_args->end() && from->second == "menu";
}

// There are four ways out: the goal was reached after all, a continue was taken, a retry was
// accepted, or the player goes back to the level select. The first three end the coroutine early
// and leave the scene in place.
engine::Routine GameLogicLose::LogicCoroutine() {
    co_yield engine::Wait::NextFrame;
    co_yield engine::Wait::While(&LevelEnd::BubblesFalling);
    co_yield engine::Wait::While(&LevelEnd::ParticlesRunning);
    const bool fromMenu = IsFromMenu();
    engine::Log::Info("isFromMenu = ", fromMenu);
    // A goal that completed while the bubbles settled wins the level: the game mode settles that win
    // once this sequence has ended, so the loss is not declared as well.
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    const BaseGameTarget* target = mode ? mode->m_gameTarget() : nullptr;
    if (target && target->m_isTargetAcquired()) {
        engine::Log::Info("goal reached before the loss");
        co_return;
    }
    m_usedHasReplenishment = false;
    // Entered before the streak is asked for below, so this loss counts itself: one earlier loss
    // plus this one makes the streak of 2 that the offer needs.
    LevelEnd::AddCombatResult(Result::Lose);

    GameLevel* board = m_gameLevel.get();
    Player* player = Player::Instance();
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    // The offer needs all of these: none made yet in this game context, a video ready to play, two
    // losses in a row, and a loss that was not the player's own quit from the menu.
    if (board && player && front && board->m_gameContext().m_userReplenishmentCount == 0 &&
        front->IsVideoAdAvailable() && LevelEnd::HasStreak(Result::Lose, 2) && !fromMenu) {
        // A count that has reached its limit starts over here, so the increase after the offer
        // counts from 0 instead of going past the limit.
        if (player->GetContinuePlayVideoCount() >= player->GetPlayFreeVideoMaxCountByRate())
            player->SetPlayVideoCount(0);
        co_yield ShowFreeVideoSupplementDialog();
        player->IncreasePlayVideoCount();
        // Counted even when the offer was refused: a later loss in the same game context finds 1
        // instead of 0 and gets no second offer.
        board->m_gameContext().m_userReplenishmentCount += 1;
    }
    // A continue leaves before RecordResult and ChangeResultType, so the level is not marked as
    // lost. The shots are loaded here, and the turret opens again in OnFinish.
    if (m_usedHasReplenishment) {
        engine::Log::Info("continue: ", kContinueShots, " more shots");
        if (BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance())
            shooter->OnDropBubble(BubbleType::RegularBubble, kContinueShots);
        co_return;
    }

    LevelEnd::RecordResult(GameResultType::Lost);
    if (GameState* state = CachedComponent<GameState>::Instance())
        state->ChangeResultType(GameResultType::Lost);
    engine::Log::Info("level lost");

    engine::Log::Info("has3Lose = ", LevelEnd::HasStreak(Result::Lose, 3));
    LevelEnd::ShowInterstitialBeforePopup(Page::FAIL);
    m_retryLevel = false;
    // Decides two things: the popup is told to make room for the native ad, and the banner further
    // down is shown only when there is none.
    const bool isNative = front && front->NeedShowNativeAd(Page::FAIL, false, true);
    // Shown on the popup only: a loss pays nothing.
    const int coins =
        DoubleCoinHelper::GetFailRewardCoins(LevelEnd::PlayedScore(), LevelEnd::HasDoubleCoins());
    if (MainCharacter* character = CachedComponent<MainCharacter>::Instance()) character->PlayFailAnim();
    co_yield engine::Wait::Seconds(kFailAnimSeconds);

    if (auto* lose = LevelEnd::ShowPopup<GameUI::UILosePopup>(UIPopupNameType::Lose)) {
        // The popup closes either through OnRetry, which sets m_retryLevel, or in some other way,
        // which leaves it false and leads to the level select.
        lose->m_onButtonRetryClickEvent.Subscribe(this, &GameLogicLose::OnRetry);
        lose->UpdateWith(isNative, LevelEnd::PlayedLevel(), coins);
        co_yield engine::Wait::Seconds(kAfterPopupSeconds);
        if (front) {
            front->ShowGameAd(1, Page::FAIL);
            if (!isNative) front->ShowBanner();
        }
        co_yield engine::Wait::While([] { return IsActive(UIPopupNameType::Lose); });
    } else {
        engine::Log::Warning("no lose popup; back to the level select");
    }

    // Lives are checked before the start popup opens, but one is taken only after its play button
    // was pressed.
    if (m_retryLevel && HasLife()) {
        co_yield RetryThroughStartPopup();
        // Ending here skips the loading screen and the scene change; OnFinish then restarts the
        // level. A start popup closed without play falls through to the way back.
        if (m_restartOnFinish) co_return;
    } else if (m_retryLevel) {
        engine::Log::Info("no life left for a retry");
    }
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(kLoadingFadeIn, false);
    co_yield engine::Wait::Seconds(kBeforeLeavingSeconds);
    co_yield engine::Wait::While(&LevelEnd::EffectsRunning);
    LevelEnd::ReturnToLevelSelect(GameResultType::Lost, fromMenu);
}

// Returns nothing; the answer is in m_usedHasReplenishment. Both button handlers hide the popup
// themselves, so its closing is the one signal waited for. After coins the flag is already set and
// the video loop is skipped; after a plain close neither flag is set and the loss goes on.
engine::Routine GameLogicLose::ShowFreeVideoSupplementDialog() {
    auto* offer = LevelEnd::ShowPopup<GameUI::UIFreeVideoPopup>(UIPopupNameType::FreeVideoSupplement);
    if (!offer) {
        engine::Log::Warning("no relive offer popup; no continue");
        co_return;
    }
    offer->m_onButtonFreeClickEvent.Subscribe(this, &GameLogicLose::OnReliveByVideo);
    offer->m_onButtonCoinClickEvent.Subscribe(this, &GameLogicLose::OnReliveByCoin);
    co_yield engine::Wait::While([] { return IsActive(UIPopupNameType::FreeVideoSupplement); });
    // The continue comes only with the video's completion; one that failed or was closed early
    // has given the focus back by now, and the level goes on to its loss.
    float answerTime = 0.0f;
    // The timer runs only while the game has the focus and falls back to 0 whenever it is lost. If
    // 1.5 seconds pass before the video takes the focus, the count starts again at 0 on return and
    // leaves a full 2 seconds for the completion. Unscaled time keeps it moving even when the
    // game's time scale is 0.
    while (m_isWaitingForVideo && answerTime < kVideoAnswerSeconds) {
        answerTime = m_hasFocus ? answerTime + engine::Time::unscaledDeltaTime() : 0.0f;
        co_yield engine::Wait::NextFrame;
    }
    if (m_isWaitingForVideo) engine::Log::Info("the video brought no reward; no continue");
    // Drops the subscription as well, so a completion arriving after the timeout can no longer
    // grant a continue.
    StopWaitingForVideo();
}

void GameLogicLose::OnReliveByVideo() {
    Hide(UIPopupNameType::FreeVideoSupplement);
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    if (!front) return;
    // Set before the video is asked for, since OnVideoWatchCompleted ignores a completion that
    // arrives while this is false.
    m_isWaitingForVideo = true;
    front->m_onVideoWatchCompletedEvent.Subscribe(this, &GameLogicLose::OnVideoWatchCompleted);
    front->PlayVideo();
}

void GameLogicLose::OnVideoWatchCompleted(bool watched) {
    // An unwatched video does not end the wait at once; the flag stays set and the timer in
    // ShowFreeVideoSupplementDialog runs out.
    if (!m_isWaitingForVideo || !watched) return;
    m_usedHasReplenishment = true;
    StopWaitingForVideo();
}

// Also called when nothing is being waited for, at the start and at the finish of the sequence, so
// it must stay harmless to repeat.
void GameLogicLose::StopWaitingForVideo() {
    m_isWaitingForVideo = false;
    if (SdkSupportNS::SdkSupportManager::HasInstance())
        SdkSupportNS::SdkSupportManager::Instance()->m_onVideoWatchCompletedEvent.Unsubscribe(
            this, &GameLogicLose::OnVideoWatchCompleted);
}

void GameLogicLose::OnReliveByCoin() {
    Hide(UIPopupNameType::FreeVideoSupplement);
    const ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    const SaleItemInfo* sales = resources ? resources->m_saleItemInfo.get() : nullptr;
    const SaleItemInfo::Item* relive =
        sales ? sales->GetItemByGameItemType(GameItem::Type::ReliveCoin, SaleItemInfo::SaleAt::InGame)
              : nullptr;
    // Without a price nothing is charged and no continue is given; the popup is already hidden, so
    // the level goes on to its loss.
    if (!relive) {
        engine::Log::Error("Can't get game item type info ,type name is ",
                           GameItem::ToName(GameItem::Type::ReliveCoin));
        return;
    }
    if (Player* player = Player::Instance())
        player->m_inventory.ConsumeItem(GameItem::Type::Coin, relive->m_coin);
    m_usedHasReplenishment = true;
}

void GameLogicLose::OnRetry() {
    Hide(UIPopupNameType::Lose);
    if (Player* player = Player::Instance()) player->ConsumeUnusedGameItems();
    m_retryLevel = true;
}

engine::Routine GameLogicLose::RetryThroughStartPopup() {
    auto* start = LevelEnd::ShowPopup<GameUI::UIStartGamePopup>(UIPopupNameType::StartGame);
    if (!start) {
        engine::Log::Warning("no start popup for the retry; back to the level select");
        co_return;
    }
    const int level = LevelEnd::PlayedLevel();
    start->Init(level);
    co_yield engine::Wait::While([] { return IsActive(UIPopupNameType::StartGame); });
    // Nothing has been charged up to here, and m_restartOnFinish is still false.
    if (!start->m_isPlayButtonClick()) co_return;
    start->CollectPreGameBooster();
    PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // The chosen boosters go into the scene's settings, where the intro takes them out again after
    // the restart.
    if (settings && start->m_gamePlaySettings())
        settings->m_preGameBoosterList = start->m_gamePlaySettings()->m_preGameBooster;
    Player* player = Player::Instance();
    if (!IsUnlimited(*player)) player->ConsumeHealth(kRetryLives);
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
        analytics->FailLevel(level);
    player->m_isPushedFinishLevel(true);
    m_restartOnFinish = true;
}

void GameLogicLose::OnFinish(bool stopped) {
    StopWaitingForVideo();
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().UnBlock(ShootLogic::Lose);
    // The finish event goes out first, then the restart. The exchange below clears the flag even
    // when the task was stopped, so a stopped run neither restarts now nor leaves a restart for
    // later.
    BaseGameLogic::OnFinish(stopped);
    // The restart runs the intro, which the logic manager refuses while this sequence still runs.
    if (!std::exchange(m_restartOnFinish, false) || stopped) return;
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->RestartGame();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayMusic(Audio::MusicType::GamePlay);
}

}  // namespace KelvoGame::Bubble::Play
