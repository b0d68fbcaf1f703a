#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace KelvoGame::UI {
class UIPopup;
}
namespace KelvoGame::Bubble::GameUI {
class UISliderBarCtrl;
class UITopBar;
}  // namespace KelvoGame::Bubble::GameUI

namespace KelvoGame::Bubble::LevelSelect {

class LevelGame;

// The screen of the level select, in one of its two styles (the paged grid or the world map). What
// both share lives here: reading how the last play ended, the rules applied when the screen opens
// after a game (which level is focused, what unlocks, which new-item popups show, whether the start
// popup opens by itself), a level tap, the back key, the opening of the screen and the streamed
// background picture.
class LevelSelectUI : public engine::Behaviour {
public:
    static constexpr float MenuFadeIn = 0.5f;
    static constexpr float BackgroundWait = 2.0f;  // seconds the grid waits for its picture at most

    engine::Ref<engine::SpriteRenderer> m_backgroundSpriteRenderer;  // set by the scene
    engine::Ref<GameUI::UITopBar> m_topBar;                          // looked up in SetupCoroutine
    engine::Ref<GameUI::UISliderBarCtrl> m_sliderBarCtrl;            // optional, set by the scene

    // Before the screen shows.
    virtual engine::Routine SetupCoroutine() = 0;
    // The scene is being unloaded.
    virtual void OnLevelSceneQuit() = 0;
    // The screen is about to be left for play: the top bar goes at once.
    virtual void CloseUI();
    // The sequence that opens the screen after a game (or after the menu).
    virtual engine::Routine ShowUICoroutine() = 0;

    // A tap on a level: an open level's start popup opens; a locked one says so and opens nothing.
    void OnLevelItemClick(int levelName);
    // A popup on the stack takes the key first, then the open side panel; otherwise the main menu.
    void OnBackKeyPressed();
    // Unless a scene switch is under way.
    void GoToMenuScene();
    // How the last play ended: from the settings of a play, else from a stored win; false when neither
    // tells (then isWin is false).
    bool GetLastPlayLevelStatus(bool& isWin, int& lastPlayLevel) const;
    engine::Routine OpenScreenCoroutine(float delay);
    bool IsBackgroundLoaded() const;
    // Reads the streamed background picture and covers the UI camera's view with it.
    engine::Routine LoadBackground();
    void SetupBackground();
    void OnEpisodeSelectionChanged(int) {}

protected:
    // What the after-game rules decide, step by step.
    struct AfterGame {
        bool isWin = false;
        int lastPlayLevel = -1;
        int focus = -1;
        int levelToUnlock = -1;
        int episodeToUnlock = -1;
        bool autoOpen = false;
    };

    void Awake() override;
    // The back key, once a frame.
    void Update() override;

    LevelGame* Game() const { return m_levelGame.get(); }
    // Looks the top bar up and hides it at once.
    void HideTopBar();
    // The last play, or the default level without a win; then the level to focus or to unlock.
    AfterGame ResolveLastPlay(int defaultLevel) const;
    // Forgets a stored win, whether or not it was read.
    static void DeleteStoredWin();
    // Opens the episode of the level to unlock unless it has a price; true when that episode is open.
    static bool OpenEpisodeFor(const AfterGame& game);
    // Opens the level to unlock and reports the player's new level; the focus becomes the last open one.
    static void UnlockLevel(AfterGame& game);
    // Whether the focused level is open and the start popup should open by itself.
    void DecideAutoOpen(AfterGame& game) const;
    // One popup for each item the player has now reached, each after the one before has closed.
    engine::Routine ShowNewItemPopups();
    void OpenAutoStartPopup(const AfterGame& game);
    // A locked level's tap: the style shows the level as locked.
    virtual void ShowLevelLocked(int) {}
    // What the style adds when the screen opens (the grid's banner).
    virtual void OnScreenOpened() {}

private:
    // The level's start popup, whose play button takes the player into the level.
    void OpenLevel(int levelName);

    engine::Ref<LevelGame> m_levelGame;    // the scene controller, looked up when created
    engine::Ref<UI::UIPopup> m_itemPopup;  // the new-item popup shown now
    bool m_isGoingToMenu = false;
};

}  // namespace KelvoGame::Bubble::LevelSelect
