#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleTracker;
class GameEnv;
class GameFactory;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::GameUI {
class UIStartGamePopup;
}  // namespace KelvoGame::Bubble::GameUI

namespace KelvoGame::Bubble::Widget {
class StarProgressBarStar;
class UIProgressBar;
}  // namespace KelvoGame::Bubble::Widget

namespace KelvoGame::Bubble::Play {

class BubbleScoreManager;
class BubbleShooterManager;
class UIGameTarget;
class UIInGameTopBar;
class UIScore;
class VfxGetStar;
namespace Event {
struct OnGameStartEvent;
}  // namespace Event

// Fits the play screen to the device at every level start, over two frames: sizes the game camera, fixes
// the design frame the board and the HUD are laid out in, lets the board's neighbours lay themselves out,
// sets the board's play area, finds the world point under the HUD's goal icon and says when it is done.
// Everything else of the play screen reads the results. It also drives the HUD: the score counter and the
// star bar follow the level score, and a star flies to each mark the score reaches. The pause button and
// the back key open the pause popup, which stops the game's time until it goes; from it the player quits
// (after a confirmation) or plays the level again.
class GamePlayUIManager final : public engine::Behaviour {
public:
    static constexpr float kDesignHeight = 10.8f;  // world units; the portrait camera's half height is 5.4
    // The goal icon's place in from the design frame's top-left corner, world units.
    static constexpr engine::Vector2 kTargetInset{0.9f, 0.45f};

    float m_maxAspect = 0.5625f;
    float m_minAspect = 0.5625f;
    float topBarHeight = 0.2f;     // world units kept above the design frame for the top bar
    float bottomBarHeight = 0.3f;  // the layout does not read it
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<UIInGameTopBar> _topBar;
    engine::Ref<VfxGetStar> m_getStarEffectTemplate;

    // Once, by the play scene's loader, before play.
    void Init(engine::Camera* uiCamera, engine::Camera* gameCamera);
    // Refused with an error while a layout runs.
    void StartLayout();

    bool m_isLayouting() const { return _isLayouting; }
    // World units, y up: the rectangle the board and the HUD are designed in.
    const engine::Rect& m_gameFrame() const { return _gameFrame; }
    engine::Camera* m_gameCamera() const { return _gameCamera.get(); }
    engine::Camera* m_uiCamera() const { return _uiCamera.get(); }
    engine::Canvas* m_uiCanvas() const { return _canvas.get(); }
    // What the game camera sees, in world units.
    const engine::Rect& m_gameCameraRect() const { return _gameCameraRect; }
    // The world point under the HUD's goal icon (z = 0).
    engine::Vector3 m_targetPosition() const { return _targetPosition; }
    float m_designAspect() const { return _designAspect; }
    UIInGameTopBar* m_topBar() const { return _topBar.get(); }
    UIScore* m_uiScore() const;
    Widget::UIProgressBar* m_uiProgressBar() const;
    UIGameTarget* m_uiTarget() const;
    BubbleScoreManager* m_scoreManager() const { return _scoreManager.get(); }
    // Arms the score bar for the level: full at its third star threshold, a mark at each threshold.
    void SetScoreTarget();
    // The pause button and the back key; nothing while a start, win or lose sequence runs.
    void OnPauseButtonClick();
    // The back key: the pause when no popup is up; the popup manager has it otherwise.
    void OnBackKeyPressed();
    bool m_isPaused() const { return _isTimeStopped; }

    // Playing the level again: a life is needed unless lives are unlimited; the start popup is shown off
    // the stack for the level; its play restarts the level in this scene with the items chosen, for a life.
    static bool CanPlayAgain();
    static GameUI::UIStartGamePopup* ShowStartPopup(int levelName);
    static void PlayAgain(GameUI::UIStartGamePopup& popup);
    int m_layoutCount() const { return _layoutCount; }

    GameLevel* m_gameLevel() const { return _gameLevel.get(); }
    BubbleTracker* m_bubbleTracker() const { return _bubbleTracker.get(); }
    BubbleShooterManager* m_shooterManager() const { return _shooterManager.get(); }
    GameFactory* m_bubbleFactory() const { return _bubbleFactory.get(); }
    GameEnv* m_gameEnv() const { return _gameEnv.get(); }

private:
    void Start() override;
    void OnDestroy() override;
    void OnGameStart(const Event::OnGameStartEvent& e);
    void OnScoreChanged(int total);
    void OnProgressStarChange(Widget::StarProgressBarStar* star, bool state);
    static void OnTurretQueueCountChange(int) {}
    void Update() override;
    void OnQuitButtonClick();
    void OnQuitAnswer(bool quit);
    void OnReplayButtonClick();
    void OnStartGameClick(GameUI::UIStartGamePopup* popup);
    engine::Routine DelayedPauseAd();
    void StopTime();
    void ResumeTime();
    int LevelName() const;

    engine::Routine Layout();
    void InitGameCamera();
    void UpdateOrthoCameraBounds();
    void LayoutBackground() const;
    void RebuiltUiCanvas() const;
    static void LayoutBucket();
    void UpdatePlayArea() const;
    static void LayoutGadageRegion();
    // The world point the goal units fly to; the one place that decides it.
    void SetupTargetPosition();
    void OpenScreenRotation() const;

    bool m_lastOrientationPort = true;
    // No host of ours reports an accelerometer, so the play screen never turns to landscape by itself.
    bool hasLandOrientation = false;
    engine::Rect _gameFrame;
    bool _isLayouting = false;
    float _designAspect = 0.5625f;
    engine::Vector3 _targetPosition;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Rect _gameCameraRect;
    engine::Ref<BubbleScoreManager> _scoreManager;
    engine::Ref<GameLevel> _gameLevel;
    engine::Ref<BubbleTracker> _bubbleTracker;
    engine::Ref<BubbleShooterManager> _shooterManager;
    engine::Ref<GameFactory> _bubbleFactory;
    engine::Ref<GameEnv> _gameEnv;
    int _layoutCount = 0;
    engine::RoutineHandle m_pauseAdSequence;
    bool _isTimeStopped = false;  // by the pause popup, until it goes
};

}  // namespace KelvoGame::Bubble::Play
