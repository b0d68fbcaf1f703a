/*
 * Turns the outcome of the last play into what the level select does when it opens. The rules are
 * split into steps that hand one AfterGame record along: ResolveLastPlay sets either a focus or a
 * level to unlock, OpenEpisodeFor and UnlockLevel act on the latter, and DecideAutoOpen settles
 * the focus that OpenAutoStartPopup uses. In the record -1 stands for "none". The steps don't call
 * each other, so the style's ShowUICoroutine has to keep their order. Managers are looked up at
 * each use and may be null, in which case a step does nothing or gives its "none" result.
 */
#include "ui/levelselect/LevelSelectUI.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/AppInfo.h"
#include "app/CoverFit.h"
#include "app/GameItemUtil.h"
#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/LoadingUIManager.h"
#include "app/Player.h"
#include "app/PreferenceKeys.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRequest.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"
#include "goals/PanelState.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/gameui/UITopBar.h"
#include "ui/gameui/UIUnlockItemPopup.h"
#include "ui/levelselect/LevelGame.h"
#include "ui/startgame/LevelStartOpener.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

// HasInstance is asked first, so Instance is not called when there is no manager; callers test for
// null.
LevelManager* Levels() {
    return LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
}

UI::UIManager* Popups() {
    return CachedComponent<UI::UIManager>::Instance();
}

SceneManager* Scenes() {
    return CachedComponent<SceneManager>::Instance();
}

void PlayClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
}

// An unknown level (null) counts as locked.
bool IsOpen(const LevelItemInfo* level) {
    return level && level->m_status.m_isUnlocked;
}

// Without a manager, or for an unknown episode, the answer is closed.
bool IsEpisodeOpen(int episodeName) {
    LevelManager* levels = Levels();
    const EpisodeInfo* episode = levels ? levels->GetEpisodeInfo(episodeName) : nullptr;
    return episode && episode->m_episodeStatus.m_isUnlock;
}

}  // namespace

void LevelSelectUI::Awake() {
    m_levelGame = GetComponent<LevelGame>();
    if (!m_levelGame) m_levelGame = CachedComponent<LevelGame>::Instance();
}

// Acts on the key's release, so holding it down doesn't repeat the step back.
void LevelSelectUI::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKeyPressed();
}

void LevelSelectUI::CloseUI() {
    if (GameUI::UITopBar* bar = m_topBar.get()) bar->Hide(true);
}

// The lookup has to come first: CloseUI does nothing while m_topBar is empty.
void LevelSelectUI::HideTopBar() {
    if (!m_topBar) m_topBar = CachedComponent<GameUI::UITopBar>::Instance();
    CloseUI();
}

void LevelSelectUI::OnLevelItemClick(int levelName) {
    LevelManager* levels = Levels();
    // A locked level stays shut: it says so and opens nothing.
    if (!levels || !IsOpen(levels->GetlevelInfo(levelName))) {
        PlayClickSound();
        ShowLevelLocked(levelName);
        return;
    }
    OpenLevel(levelName);
}

void LevelSelectUI::OpenLevel(int levelName) {
    GameUI::OpenStartGamePopup(levelName);
}

void LevelSelectUI::OnBackKeyPressed() {
    // The popup manager hands the key to the top popup before any screen sees it.
    if (UI::UIManager* popups = Popups(); popups && (popups->BackKeyTaken() || popups->BackKeyPressed()))
        return;
    GameUI::UISliderBarCtrl* slider = m_sliderBarCtrl.get();
    // Only a fully open slider in an active object uses up the key; in any other state the key
    // goes on to the menu.
    if (slider && slider->gameObject()->activeInHierarchy() && slider->m_state() == PanelState::Openned) {
        slider->CloseSlider(true);
        return;
    }
    GoToMenuScene();
}

void LevelSelectUI::GoToMenuScene() {
    SceneManager* scenes = Scenes();
    // The switch only counts as under way once the fade-in is over; a second ask during the fade
    // would be refused with an error.
    if (!scenes || scenes->IsInSceneTransition() || m_isGoingToMenu) return;
    // Set before the load starts and not cleared in this class, so one screen object asks for the
    // menu once at most.
    m_isGoingToMenu = true;
    scenes->LoadScene(SceneInfo::Type::MainMenu, nullptr, MenuFadeIn);
}

bool LevelSelectUI::GetLastPlayLevelStatus(bool& isWin, int& lastPlayLevel) const {
    isWin = false;
    lastPlayLevel = -1;
    const LevelGame* game = Game();
    const LevelSceneSettings* settings = game ? game->m_sceneSetting.get() : nullptr;
    // A play just finished outranks the stored win. With a lost level 7 in the settings and 12
    // stored, the result is level 7 and no win; the 12 is not looked at.
    if (settings && settings->m_isFromGamePlay) {
        lastPlayLevel = settings->m_levelName;
        isWin = settings->m_resultType == GameResultType::Win;
    } else if (engine::Preferences::HasKey(PreferenceKeys::PlayWinLevelName)) {
        lastPlayLevel = engine::Preferences::GetInt(PreferenceKeys::PlayWinLevelName, -1);
        isWin = true;
    }
    // Either source can hold -1 itself, so the win is dropped here: isWin is never true without a
    // level.
    if (lastPlayLevel == -1) isWin = false;
    return lastPlayLevel != -1;
}

// After a win exactly one of focus and levelToUnlock is set, as long as there is a level manager;
// without one both stay -1.
LevelSelectUI::AfterGame LevelSelectUI::ResolveLastPlay(int defaultLevel) const {
    AfterGame game;
    if (!GetLastPlayLevelStatus(game.isWin, game.lastPlayLevel)) {
        game.lastPlayLevel = defaultLevel;
        game.isWin = false;
    }
    LevelManager* levels = Levels();
    if (!levels) return game;
    if (game.isWin) {
        // The clamp keeps a win on the last level in range: with 40 as the last level, winning 40
        // gives 41, clamped back to 40. Winning 12 gives 13, which becomes levelToUnlock if it is
        // still locked and the focus if it is open.
        const int next = std::clamp(game.lastPlayLevel + 1, 0, levels->GetLastLevelName());
        const LevelItemInfo* level = levels->GetlevelInfo(next);
        // A level without info also lands in focus; DecideAutoOpen later resets it to -1.
        if (!level || level->m_status.m_isUnlocked) {
            game.focus = next;
        } else {
            game.levelToUnlock = next;
            if (!IsEpisodeOpen(level->m_definition.m_episodeName))
                game.episodeToUnlock = level->m_definition.m_episodeName;
        }
        return game;
    }
    // Without a win the player stays on the level just played; the default serves when the screen
    // wasn't reached from a play.
    const LevelSceneSettings* settings = Game() ? Game()->m_sceneSetting.get() : nullptr;
    game.focus = settings && settings->m_isFromGamePlay ? settings->m_levelName : defaultLevel;
    return game;
}

// Call it after ResolveLastPlay, which reads this key. A win left stored would count as the last
// play again the next time the screen opens without one.
void LevelSelectUI::DeleteStoredWin() {
    if (!engine::Preferences::HasKey(PreferenceKeys::PlayWinLevelName)) return;
    engine::Preferences::DeleteKey(PreferenceKeys::PlayWinLevelName);
    engine::Preferences::Save();
}

bool LevelSelectUI::OpenEpisodeFor(const AfterGame& game) {
    LevelManager* levels = Levels();
    if (!levels || game.levelToUnlock == -1) return false;
    if (game.episodeToUnlock != -1) {
        const EpisodeInfo* episode = levels->GetEpisodeInfo(game.episodeToUnlock);
        // Either price, coins or time, is enough to keep the episode closed.
        if (episode && (episode->m_episodeDefinition.m_coinToUnlock != 0 ||
                        episode->m_episodeDefinition.m_timeToUnlock != 0)) {
            engine::Log::Error("Not Support");
        } else {
            levels->UnLockEpisode(game.episodeToUnlock, 0.0f, 0);
        }
    }
    // The answer is read back from the episode's state, so it also holds for an episode that was
    // open all along and had nothing to unlock.
    const LevelItemInfo* level = levels->GetlevelInfo(game.levelToUnlock);
    return level && IsEpisodeOpen(level->m_definition.m_episodeName);
}

// Precondition: levelToUnlock is set and OpenEpisodeFor returned true. Neither is tested here.
void LevelSelectUI::UnlockLevel(AfterGame& game) {
    LevelManager* levels = Levels();
    if (!levels) return;
    levels->UnLockLevel(game.levelToUnlock, 0);
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
        analytics->SetPlayerLevel(game.levelToUnlock);
    // The focus is read from the manager after the unlock, not taken from levelToUnlock.
    game.focus = levels->m_lastUnlockLevelName;
}

void LevelSelectUI::DecideAutoOpen(AfterGame& game) const {
    game.autoOpen = false;
    if (game.focus == -1) return;
    LevelManager* levels = Levels();
    const LevelItemInfo* level = levels ? levels->GetlevelInfo(game.focus) : nullptr;
    // Cleared before the tests, so each early return below leaves "none" and no start popup opens.
    game.focus = -1;
    if (!IsOpen(level) || !IsEpisodeOpen(level->m_definition.m_episodeName)) return;
    game.focus = level->m_levelName;
    const LevelSceneSettings* settings = Game() ? Game()->m_sceneSetting.get() : nullptr;
    // The popup opens by itself only for a level never won, straight after a play that wasn't quit
    // from the menu. Losing an unbeaten level 7 offers 7 again; losing a replay of a level won
    // before offers nothing, and neither does arriving from the main menu.
    game.autoOpen = level->m_status.m_winCount == 0 && settings && settings->m_isFromGamePlay &&
                    !settings->m_isQuitFromMenu;
}

engine::Routine LevelSelectUI::ShowNewItemPopups() {
    LevelManager* levels = Levels();
    Player* player = Player::Instance();
    if (!levels || !player) co_return;
    // The types are gathered first, so the walk over the locked items is finished before the first
    // unlock and the first wait.
    std::vector<GameItem::Type> due;
    for (const GameItemInfo::Item& item :
         GameItemUtil::GetLockedItemListByLevel(levels->m_lastUnlockLevelName))
        due.push_back(item.m_name);
    for (GameItem::Type item : due) {
        // Unlocked before the popup is asked for, so the player gets the item even when no popup
        // can be shown.
        player->UnlockItem(item);
        UI::UIManager* popups = Popups();
        UI::UIPopup* popup =
            popups ? popups->PushPopup(UI::UIPopupNameType::UnlockItem, false, false) : nullptr;
        if (!popup) continue;
        if (auto* unlock = popup->GetComponent<GameUI::UIUnlockItemPopup>()) unlock->SetItemType(item);
        m_itemPopup = popup;
        // The wait reads the m_itemPopup reference each time and ends when it is empty or the
        // popup's object is inactive; only then is the next item handled.
        co_yield engine::Wait::While(
            [this] { return m_itemPopup && m_itemPopup->gameObject()->activeSelf(); });
    }
}

// Goes through the same path as a tap, so the lock test is applied once more.
void LevelSelectUI::OpenAutoStartPopup(const AfterGame& game) {
    if (game.autoOpen && game.focus != -1) OnLevelItemClick(game.focus);
}

// The loading screen is hidden only after the delay, so a longer delay keeps it up longer. The
// style's OnScreenOpened comes last, with the top bar already asked to show.
engine::Routine LevelSelectUI::OpenScreenCoroutine(float delay) {
    co_yield engine::Wait::Seconds(delay);
    if (GameUI::UITopBar* bar = m_topBar.get()) bar->Show(false);
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->HideLoadingUI(0.0f);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayMusic(Audio::MusicType::Level);
    OnScreenOpened();
}

bool LevelSelectUI::IsBackgroundLoaded() const {
    const engine::SpriteRenderer* renderer = m_backgroundSpriteRenderer.get();
    return renderer && renderer->sprite();
}

engine::Routine LevelSelectUI::LoadBackground() {
    auto request = engine::TextureRequest::Get(GameUtil::GetStreamAssetFullPath("LevelScene", "Bg.jpg"));
    co_yield engine::AsyncOperationPtr(request);
    // Fetched after the wait, since the renderer can be gone by the time the picture has arrived.
    engine::SpriteRenderer* renderer = m_backgroundSpriteRenderer.get();
    if (!request->texture() || !renderer) {
        engine::Log::Error("Load background fail");
        co_return;
    }
    // The sprite is set before the fit, and from here on IsBackgroundLoaded is true. On failure
    // the renderer keeps what it had.
    renderer->SetSprite(engine::Sprite::Create(request->texture()));
    SetupBackground();
}

void LevelSelectUI::SetupBackground() {
    UI::UIManager* popups = Popups();
    if (engine::SpriteRenderer* renderer = m_backgroundSpriteRenderer.get())
        CoverCameraAtOrigin(*renderer, popups ? popups->m_UICamera() : nullptr);
}

}  // namespace KelvoGame::Bubble::LevelSelect
