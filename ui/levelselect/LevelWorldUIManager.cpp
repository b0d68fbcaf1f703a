/*
 * Plays the after-game steps of LevelSelectUI on the world map. Start finds the map's parts and
 * routes icon taps to the shared OnLevelItemClick; ShowUICoroutine then places the marker, scrolls
 * the map, makes the icons and opens the screen. Once the input hold is over it unlocks a level if
 * one is due, waits for the marker's walk, and ends with the new-item popups and the start popup.
 * It relies on the references Start has set, and skips the parts whose reference is empty.
 */
#include "ui/levelselect/LevelWorldUIManager.h"

#include <algorithm>

#include "app/LevelManager.h"
#include "core/CachedComponent.h"
#include "core/ObjectEnabler.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/levelselect/MapCharacter.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapLevelItem.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapScroller.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

LevelManager* Levels() {
    return LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
}

}  // namespace

void LevelWorldUIManager::Start() {
    // The enabler switches the input blocker, so "enable" in this class means touches are held
    // off.
    if (ObjectEnabler* enabler = m_inputEnabler.get()) enabler->m_targetObject = m_canvasLockObject;
    m_mapEpisodeManager = CachedComponent<MapEpisodeManager>::Instance();
    if (MapEpisodeManager* episodes = m_mapEpisodeManager.get())
        episodes->m_onLevelItemClickEvent.Subscribe(static_cast<LevelSelectUI*>(this),
                                                    &LevelSelectUI::OnLevelItemClick);
    m_mapCharacter = CachedComponent<MapCharacter>::Instance();
    m_mapScroller = CachedComponent<MapScroller>::Instance();
}

void LevelWorldUIManager::OnDestroy() {
    if (MapEpisodeManager* episodes = m_mapEpisodeManager.get())
        episodes->m_onLevelItemClickEvent.Unsubscribe(static_cast<LevelSelectUI*>(this),
                                                      &LevelSelectUI::OnLevelItemClick);
}

engine::Routine LevelWorldUIManager::SetupCoroutine() {
    HideTopBar();
    co_return;
}

void LevelWorldUIManager::OnLevelSceneQuit() {
    if (engine::Transform* root = m_uiRootTr.get()) engine::Object::Destroy(root->gameObject());
}

engine::Routine LevelWorldUIManager::ShowUICoroutine() {
    // The blocker goes up before the first wait, so no tap gets in while the map is being set up.
    if (ObjectEnabler* enabler = m_inputEnabler.get()) enabler->EnableWithDelay(0.0f);
    HideTopBar();
    co_yield engine::Wait::NextFrame;

    LevelManager* levels = Levels();
    AfterGame game = ResolveLastPlay(levels ? levels->m_lastUnlockLevelName : 1);
    if (MapCharacter* marker = m_mapCharacter.get()) marker->SpawnCharacterAt(game.lastPlayLevel);
    FocusLevelNameInMap(game.lastPlayLevel);
    if (MapEpisodeManager* episodes = m_mapEpisodeManager.get()) episodes->CreateUIForAllLevel();
    // Started without waiting for it, so the screen opens while this routine counts down the input
    // hold.
    StartRoutine(OpenScreenCoroutine(0.0f));
    if (ObjectEnabler* enabler = m_inputEnabler.get()) enabler->DisableWithDelay(InputHoldTime);
    co_yield engine::Wait::Seconds(InputHoldTime);

    // ResolveLastPlay has already read the stored win, so it can go now.
    DeleteStoredWin();
    if (game.levelToUnlock != -1) {
        // The episode stayed closed: nothing is unlocked, the marker stays where it is, and the
        // focus falls back to the last open level.
        if (!OpenEpisodeFor(game)) {
            game.focus = levels ? levels->m_lastUnlockLevelName : -1;
        } else {
            UnlockLevel(game);
            if (MapCharacter* marker = m_mapCharacter.get()) {
                marker->MoveCharacterToLevel(game.levelToUnlock, false);
                // After a win on 12 the marker walks from 12 to 13, and the icon of 13 is
                // refreshed only once it has arrived, although the level is already unlocked. If
                // the walk couldn't start, the wait ends at once.
                co_yield engine::Wait::While(
                    [this] { return m_mapCharacter && m_mapCharacter->m_isMoving(); });
            }
            if (MapEpisodeManager* episodes = m_mapEpisodeManager.get())
                episodes->UpdateUIForLevel(game.levelToUnlock);
            game.focus = levels ? levels->m_lastUnlockLevelName : -1;
        }
    }
    // Has to follow the unlock, because it tests whether the focused level is open.
    DecideAutoOpen(game);
    // Waits until the last item popup has closed, so the start popup doesn't open over one.
    co_yield ShowNewItemPopups();
    OpenAutoStartPopup(game);
}

void LevelWorldUIManager::FocusLevelNameInMap(int levelName) {
    LevelManager* levels = Levels();
    MapEpisodeManager* episodes = m_mapEpisodeManager.get();
    MapScroller* scroller = m_mapScroller.get();
    MapContent* map = scroller ? scroller->m_mapContent.get() : nullptr;
    // The height test also guards the division below.
    if (!levels || !episodes || !map || map->m_mapHeight <= 0.0f) return;
    // The inner max keeps the upper bound at 1 or more; std::clamp is undefined when its upper
    // bound is below its lower one.
    const int n = std::clamp(levelName, 1, std::max(1, levels->GetLastLevelName()));
    const MapLevelItem* anchor = episodes->GetMapLevelItem(n);
    if (!anchor) return;
    const float y = map->m_cacheTr()->InverseTransformPoint(anchor->m_cacheTr()->position()).y;
    const float viewHeight = scroller->m_viewBounds.size().y;
    // With the level at y 10, a view 9 high and a map 40 high, this is (10 - 3) / 40 = 0.175. A
    // level at y 2 would give a negative value and is held at 0.
    scroller->SetVerticalNormalizedPosition(
        engine::Mathf::Clamp01((y - viewHeight / 3.0f) / map->m_mapHeight));
}

void LevelWorldUIManager::ShowLevelLocked(int levelName) {
    MapEpisodeManager* episodes = m_mapEpisodeManager.get();
    const MapLevelItem* anchor = episodes ? episodes->GetMapLevelItem(levelName) : nullptr;
    UIMapLevelItem* icon = anchor ? anchor->m_ui.get() : nullptr;
    if (!icon) return;
    // Ends a shake still running, so quick taps don't pile several onto one icon.
    engine::Tweens::Kill(icon->m_cacheTr(), true);
    engine::DOPunchPosition(icon->m_cacheTr(), {LockPunch, 0.0f, 0.0f}, 0.4f, 6, 0.5f);
}

}  // namespace KelvoGame::Bubble::LevelSelect
