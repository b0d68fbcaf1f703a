/*
 * Runs the pause from opening to its end: quit, replay or simply closing the popup. The pause
 * button and the back key meet in OnPauseButtonClick, which shows the popup, hooks up its buttons
 * and stops time. Update watches the popup and restarts time once it is gone, whichever way it
 * went. Quitting goes through a confirmation to the game mode, while a replay either counts as a
 * loss or leads through the start popup to PlayAgain. One flag records that this class stopped the
 * time.
 */
#include "presentation/GamePlayUIManager.h"

#include "app/Player.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/input/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "rules/GameMode.h"
#include "rules/logic/LogicManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIPausedPopup.h"
#include "ui/gameui/UIQuitPlayPopup.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::Play {

namespace {

using Page = SdkSupportNS::SdkSupportManager::PlcType;
using Name = UI::UIPopupNameType;

constexpr float kPauseAdDelay = 0.5f;  // seconds between the two pause interstitial requests

SdkSupportNS::SdkSupportManager* Sdk() {
    return SdkSupportNS::SdkSupportManager::HasInstance() ? SdkSupportNS::SdkSupportManager::Instance()
                                                          : nullptr;
}

// No player, or a player without that record, counts as limited lives.
bool UnlimitedLives() {
    const Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    return player && player->m_playerUnlimitedLife && player->m_playerUnlimitedLife->IsUnlimitedHealthMode;
}

bool NoAdMode() {
    return Player::HasInstance() && Player::Instance()->IsNoAdMode();
}

UI::UIPopup* PopupOf(Name name) {
    return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetPopupByName(name) : nullptr;
}

// A popup may exist while hidden, so being found is not enough; it must also be active.
bool IsUp(Name name) {
    const UI::UIPopup* popup = PopupOf(name);
    return popup && popup->gameObject()->activeSelf();
}

void HidePopup(Name name) {
    if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->HidePopup(name, false);
}

}  // namespace

int GamePlayUIManager::LevelName() const {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // Level 0 stands for no settings.
    return settings ? settings->m_levelName : 0;
}

void GamePlayUIManager::Update() {
    // The key is handled before the popup test, so a pause opened by it is already up when that
    // test runs.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKeyPressed();
    // The pause popup went, by a button, the back key or its close button: play goes on.
    if (_isTimeStopped && !IsUp(Name::Paused)) ResumeTime();
}

void GamePlayUIManager::OnBackKeyPressed() {
    // With a popup up the key is the popup manager's: it pops the stack's top and leaves a popup shown
    // by name, whose buttons answer it.
    if (UI::UIManager::HasInstance()) {
        const UI::UIManager* manager = UI::UIManager::Instance();
        if (manager->BackKeyTaken() || manager->HasPopupActive()) return;
    }
    OnPauseButtonClick();
}

// Time stops last, and only when the popup was found: without one the method leaves early and play
// goes on. The first ad request goes out before the popup is shown, so it is made even then.
void GamePlayUIManager::OnPauseButtonClick() {
    const LogicManager* logic = CachedComponent<LogicManager>::Instance();
    if (logic && logic->IsLogicRunning()) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    const bool noAd = NoAdMode();
    SdkSupportNS::SdkSupportManager* sdk = Sdk();
    if (!noAd && sdk) sdk->ShowGameAd(0, Page::PAUSE);
    UI::UIPopup* popup =
        UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ShowPopup(Name::Paused, false) : nullptr;
    auto* pause = popup ? popup->GetComponent<GameUI::UIPausedPopup>() : nullptr;
    if (!pause) {
        engine::Log::Warning("no pause popup in the play scene");
        return;
    }
    // Native ads are asked about only when ads are allowed and the SDK exists; otherwise the popup
    // is told there are none.
    const bool isNativeAds = !noAd && sdk && sdk->NeedShowNativeAd(Page::PAUSE, false, true);
    // Shown again while up, it keeps one subscription of each.
    pause->m_onQuitClickEvent.Unsubscribe(this, &GamePlayUIManager::OnQuitButtonClick);
    pause->m_onButtonRetryClickEvent.Unsubscribe(this, &GamePlayUIManager::OnReplayButtonClick);
    pause->m_onQuitClickEvent.Subscribe(this, &GamePlayUIManager::OnQuitButtonClick);
    pause->m_onButtonRetryClickEvent.Subscribe(this, &GamePlayUIManager::OnReplayButtonClick);
    pause->UpdateWith(LevelName(), isNativeAds);
    if (!noAd) {
        // Pausing again within half a second drops the request still waiting, so only the newest
        // one goes out.
        if (m_pauseAdSequence) StopRoutine(m_pauseAdSequence);
        m_pauseAdSequence = StartRoutine(DelayedPauseAd());
    }
    StopTime();
}

engine::Routine GamePlayUIManager::DelayedPauseAd() {
    // Real time: the game's time stands still behind the pause popup.
    co_yield engine::Wait::RealSeconds(kPauseAdDelay);
    // The SDK is looked up again because it may have gone during the wait.
    if (SdkSupportNS::SdkSupportManager* sdk = Sdk()) sdk->ShowGameAd(1, Page::PAUSE);
}

void GamePlayUIManager::StopTime() {
    // The scale and the flag change together: Update and ResumeTime go by the flag alone.
    engine::Time::SetTimeScale(0.0f);
    _isTimeStopped = true;
}

void GamePlayUIManager::ResumeTime() {
    // Without this test a call outside a pause, such as the one in OnDestroy, would overwrite a
    // time scale set elsewhere.
    if (!_isTimeStopped) return;
    engine::Time::SetTimeScale(1.0f);
    _isTimeStopped = false;
}

// The pause popup is not hidden here, so time stays stopped while the player decides.
void GamePlayUIManager::OnQuitButtonClick() {
    UI::UIPopup* popup = UI::UIManager::HasInstance()
                             ? UI::UIManager::Instance()->PushPopup(Name::QuitPlay, false, false)
                             : nullptr;
    auto* confirm = popup ? popup->GetComponent<GameUI::UIQuitPlayPopup>() : nullptr;
    if (!confirm) {
        // With no confirmation to show, the click itself counts as a yes.
        OnQuitAnswer(true);
        return;
    }
    confirm->m_onButtonClickEvent.Subscribe(this, &GamePlayUIManager::OnQuitAnswer);
}

// A no closes just the confirmation and returns to the pause. A yes also closes the pause and
// restarts time before the game mode hears of it, so whatever the mode starts does not begin in
// stopped time.
void GamePlayUIManager::OnQuitAnswer(bool quit) {
    // Tested because OnQuitButtonClick also calls this directly when no confirmation could be
    // shown.
    if (UI::UIPopup* confirm = PopupOf(Name::QuitPlay); confirm && confirm->gameObject()->activeSelf())
        UI::UIManager::Instance()->HidePopup(confirm, false);
    if (!quit) return;
    HidePopup(Name::Paused);
    ResumeTime();
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->OnPlayerWantQuit();
}

// The level is reported as failed on both paths. After at least one shot the replay becomes a loss
// through the game mode; with no shots, or no board, the start popup opens instead.
void GamePlayUIManager::OnReplayButtonClick() {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    if (player) player->ConsumeUnusedGameItems();
    HidePopup(Name::Paused);
    ResumeTime();
    const int level = LevelName();
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
        analytics->FailLevel(level);
    GameLevel* board = _gameLevel.get();
    if (board && !board->m_gameContext().m_shootHistory.empty()) {
        // Shots were fired: the level is lost, as from the quit button.
        if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->OnPlayerWantQuit();
        return;
    }
    // Without a life nothing more opens; the pause is already closed and time runs.
    if (!CanPlayAgain()) return;
    if (GameUI::UIStartGamePopup* start = ShowStartPopup(level))
        start->m_onPlayButtonClickEvent.Subscribe(this, &GamePlayUIManager::OnStartGameClick);
}

// One life is enough. With none left, or no player at all, only unlimited lives allow it, and
// those need a player too.
bool GamePlayUIManager::CanPlayAgain() {
    return UnlimitedLives() || (Player::HasInstance() && Player::Instance()->GetHealthCount() >= 1);
}

// Returns null when the popup cannot be shown. The caller must subscribe to its play event, since
// nothing here starts the level.
GameUI::UIStartGamePopup* GamePlayUIManager::ShowStartPopup(int levelName) {
    UI::UIPopup* popup =
        UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ShowPopup(Name::StartGame, false) : nullptr;
    auto* start = popup ? popup->GetComponent<GameUI::UIStartGamePopup>() : nullptr;
    if (!start) {
        engine::Log::Warning("no start popup to play the level again");
        return nullptr;
    }
    start->Init(levelName);
    return start;
}

void GamePlayUIManager::OnStartGameClick(GameUI::UIStartGamePopup* popup) {
    if (popup) PlayAgain(*popup);
}

// Does not check for a life itself, so callers ask CanPlayAgain first, as OnReplayButtonClick
// does.
void GamePlayUIManager::PlayAgain(GameUI::UIStartGamePopup& popup) {
    // Collected first, because the list copied below is read from the popup's settings.
    popup.CollectPreGameBooster();
    PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // The chosen boosters must be in the scene's settings before RestartGame, or the level would
    // start with the earlier list.
    if (settings && popup.m_gamePlaySettings())
        settings->m_preGameBoosterList = popup.m_gamePlaySettings()->m_preGameBooster;
    if (SdkSupportNS::SdkSupportManager* sdk = Sdk()) sdk->HideBanner();
    // A replay costs one life, 5 becoming 4; with unlimited lives nothing is taken.
    if (!UnlimitedLives() && Player::HasInstance()) Player::Instance()->ConsumeHealth(1);
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->RestartGame();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayMusic(Audio::MusicType::GamePlay);
}

}  // namespace KelvoGame::Bubble::Play
