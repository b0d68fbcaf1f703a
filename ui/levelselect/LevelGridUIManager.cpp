/*
 * Drives the paged level grid. SetupCoroutine starts the background load without waiting for it;
 * ShowUICoroutine then applies the outcome of the last play, waits a bounded time for the picture
 * and opens the grid on the level in focus. One AfterGame value carries that outcome through
 * unlocking, focusing and the auto-start popup.
 */
#include "ui/levelselect/LevelGridUIManager.h"

#include "app/AppInfo.h"
#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/levelselect/LevelItemViewCtrl.h"
#include "ui/levelselect/UILevelItem.h"
#include "ui/levelselect/UILevelItemPage.h"

namespace KelvoGame::Bubble::LevelSelect {

void LevelGridUIManager::Start() {
    if (engine::Canvas* canvas = m_UICanvas.get())
        if (UI::UIManager* popups = CachedComponent<UI::UIManager>::Instance())
            canvas->SetWorldCamera(popups->m_UICamera());
    if (LevelItemViewCtrl* view = m_levelItemViewCtrl.get()) {
        view->Init();
        // The handler is a member of LevelSelectUI, hence the cast; OnDestroy must pass the same
        // pointer and method pair to undo the subscription.
        view->m_onLevelItemClickEvent.Subscribe(static_cast<LevelSelectUI*>(this),
                                                &LevelSelectUI::OnLevelItemClick);
    }
    if (engine::Button* back = m_buttonBack.get())
        back->onClick().Subscribe(this, &LevelGridUIManager::OnBackButton);
}

void LevelGridUIManager::OnDestroy() {
    if (LevelItemViewCtrl* view = m_levelItemViewCtrl.get())
        view->m_onLevelItemClickEvent.Unsubscribe(static_cast<LevelSelectUI*>(this),
                                                  &LevelSelectUI::OnLevelItemClick);
    if (engine::Button* back = m_buttonBack.get())
        back->onClick().Unsubscribe(this, &LevelGridUIManager::OnBackButton);
}

void LevelGridUIManager::OnBackButton() {
    if (SceneManager* scenes = CachedComponent<SceneManager>::Instance())
        scenes->LoadScene(SceneInfo::Type::MainMenu, nullptr, MenuFadeIn);
}

engine::Routine LevelGridUIManager::SetupCoroutine() {
    HideTopBar();
    StartRoutine(LoadBackground());
    co_return;
}

engine::Routine LevelGridUIManager::ShowUICoroutine() {
    HideTopBar();
    co_yield engine::Wait::NextFrame;

    LevelManager* levels = LevelManager::Instance();
    const int lastOpen = levels ? levels->m_lastUnlockLevelName : 1;
    // In debug mode, or without a level manager, level 1 stands in for the last unlocked level.
    AfterGame game = ResolveLastPlay(AppInfo::Instance().m_isDebug ? 1 : lastOpen);
    // Comes after the last play is resolved, so that the win is used once and not again on the
    // next visit.
    DeleteStoredWin();
    // -1 means there is nothing to unlock. If the episode cannot be opened, the focus falls back
    // to the last unlocked level.
    if (game.levelToUnlock != -1) {
        if (OpenEpisodeFor(game))
            UnlockLevel(game);
        else if (levels)
            game.focus = levels->m_lastUnlockLevelName;
    }
    DecideAutoOpen(game);

    // A missing or broken picture must not hold the screen shut: the grid opens on a plain background.
    float waited = 0.0f;
    // The wait adds up frame times, so it can run past BackgroundWait by at most the last frame.
    while (!IsBackgroundLoaded() && waited < BackgroundWait) {
        co_yield engine::Wait::NextFrame;
        waited += engine::Time::deltaTime();
    }
    if (!IsBackgroundLoaded())
        engine::Log::Warning("LevelGridUIManager: no background picture; the grid opens without it");

    // Started beside this routine, not awaited, so the screen's opening and the grid's own
    // animation overlap.
    StartRoutine(OpenScreenCoroutine(0.0f));
    // The grid shows the episode of the level in focus, so that every level of the header can be reached.
    const LevelItemInfo* focused = levels ? levels->GetlevelInfo(game.focus) : nullptr;
    // A level the manager does not know falls back to episode 1.
    const int episode = focused ? focused->m_definition.m_episodeName : 1;
    if (LevelItemViewCtrl* view = m_levelItemViewCtrl.get()) view->ShowUI(episode, game.focus, true);
    co_yield engine::Wait::Seconds(0.5f);
    // Awaited, so the auto-start popup cannot appear until the new item popups are through.
    co_yield ShowNewItemPopups();
    OpenAutoStartPopup(game);
}

void LevelGridUIManager::OnScreenOpened() {
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    if (!front) return;
    const Player* player = Player::Instance();
    // Only a known player in no-ad mode hides the banner; with no player it is shown.
    if (player && player->IsNoAdMode())
        front->HideBanner();
    else
        front->ShowBanner();
}

void LevelGridUIManager::ShowLevelLocked(int levelName) {
    const LevelItemViewCtrl* view = m_levelItemViewCtrl.get();
    UILevelItemPage* page = view ? view->GetPageFromLevelName(levelName) : nullptr;
    if (!page) return;
    // Turns a level number into a place on its page: on a page starting at level 21, level 23 is
    // index 2, the third button.
    const int index = levelName - page->m_levelNameStart;
    if (index < 0 || index >= static_cast<int>(page->m_itemList().size())) return;
    UILevelItem* item = page->m_itemList()[index].get();
    engine::RectTransform* root = item ? item->m_rootRectTr.get() : nullptr;
    if (!root) return;
    // Finishing a running shake first brings the button back to rest; a quick second tap would
    // otherwise start from a shifted position.
    engine::Tweens::Kill(static_cast<engine::Transform*>(root), true);
    engine::DOPunchPosition(root, {LockPunch, 0.0f, 0.0f}, 0.4f, 6, 0.5f);
}

}  // namespace KelvoGame::Bubble::LevelSelect
