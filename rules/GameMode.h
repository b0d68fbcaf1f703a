#pragma once
#include <vector>

#include "board/GameModeType.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "rules/PlayerBubbleMatchResult.h"
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameEnv;
class GameFactory;
class GameLevel;
class GameState;
class GridSpaceVisibilityManager;
class LevelScroll;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Dialog::Event {
struct OnMenuBtnAnimEvent;
}  // namespace KelvoGame::Bubble::Dialog::Event

namespace KelvoGame::Bubble::Play::Event {
struct OnBeforeLoadLevelDataEvent;
struct OnGameStartEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

class BaseGameTarget;
class GameHandler;
class GamePlayUIManager;
class LogicManager;

// The level's play controller. It starts the level (screen layout, level load, game-start events, the
// intro), runs every turn handler once a frame while the game runs undecided, steps the board's springs
// every physics step, turns each attached shot into a push on the board and a queued player move, and
// ends the level: the goal's completion wins it, running out of shots (after a quiet second) or quitting
// loses it. Each mode adds its goal and its own physics.
//
// The path of a shot, from the player's finger to the end of the turn:
//  1. Touch: BubbleTurret::OnPointerDown and OnDrag aim through DragStep; the turret turns toward the
//     finger and BubbleShooterManager::OnDragTurret hears of each valid aim.
//  2. Release: BubbleTurret::OnPointerUp calls BubbleShooterManager::ShootWithFirstSlot, which takes the
//     first slot's bubble (BaseAmmoSlot::ConsumeAmmo) and, once the thrower lets go, ShootBubble.
//  3. Flight: BubbleEntityExtension::Shoot reaches BubbleController::Shoot, which tells OnShootBubble
//     here and adds a StandardBubbleAmmoMovement; its FixedUpdate (BubbleAmmoMovement::StepFlight)
//     moves the shot, off the walls, until it strikes a bubble or the roof.
//  4. Attach: BubbleAmmoMovement::OnShootFinish reaches BubbleController::OnShootFinish (which tells
//     OnShootBubbleFinish here), and BubbleManager::AttachBubbleAmmoToBoard puts a board bubble in the
//     cell and raises GameEvent::OnPlayerBubbleAttached. OnPlayerBubbleAttached here pushes the board
//     (OnApplyForceToLevel) and queues the move (TriggerPlayerBubbleAttached: the game context's
//     m_playerBubbleQueue).
//  5. Handlers: each frame Update runs HandleGame, every handler under the play scene's "Handlers"
//     object once, in the order BuildPlayTurn set them: PlayerBubbleAttachedHandler takes the queued
//     move, DispatchHandler chooses the frame's effect bubble, MatcherHandler resolves the colour match,
//     the effect handlers (explosion, light, lava, award, colour remover, dragon shield) set off special
//     bubbles, ComboHandler counts the run, the per-move handlers (punishment, ice, generator,
//     chameleon, windmill) take their turn, HangHandler drops what no longer hangs, BoardScrollHandler
//     scrolls the board and LastGameHandler closes the pass.
//  6. Animations: the handlers hand their removals to the board animations (MatchAnimation,
//     ExplosionAnimation, ...), which pop the bubbles over the next frames through
//     BubbleAnimationManager.
//  7. Score and goal: BubbleAnimationManager::MatchAnimationCoroutine adds each colour-matched pop to
//     BubbleScoreManager; the goal (a BaseGameTarget, made by CreateGameTarget) counts from the board's
//     and the bubbles' events and raises m_onTargetCompleteEvent, and OnTargetComplete wins (RunWin).
//  8. Turn end: BubbleShooterManager::Update reloads the slots; a shot that empties the queue calls
//     OnOutOfBubbleAmmo, and CheckBubbleAmmoEmptyGuard loses the level after a quiet second unless a
//     shot comes back or the goal is reached first.
class GameMode : public engine::Behaviour {
public:
    // While any bit is set the turn handlers do not run.
    enum BlockHandlerReasonType : int {
        None = 0,
        Any = 1,
        GameIsStarting = 2,
        GameIsRestarting = 4,
    };

    // The bare turn loop, as the board's own tests run it, plays as the classic mode does.
    virtual GameModeType m_modeType() const { return GameModeType::CLASSIC; }

    // The start sequence; the play scene starts it on the mode once the scene is set up.
    engine::Routine StartCoroutine();
    void StartGame() { StartRoutine(StartCoroutine()); }
    // Reloads the level in place; its callers start the game music themselves.
    engine::Routine RestartCoroutine();
    void RestartGame() { StartRoutine(RestartCoroutine()); }

    // One pass over the turn handlers, in scene order.
    void HandleGame();

    // A shot leaves: it joins the game's shot history and the shots in flight.
    void OnShootBubble(BubbleEntity& bubble, engine::Vector2 dir, float magnitude);
    // A shot ended or was cancelled.
    void OnShootBubbleFinish(BubbleEntity& bubble);
    // Cancels every shot in flight.
    void FinishAllShootingBubble();
    // Queues a player move; dropped, with an error, during a handler pass.
    void TriggerPlayerBubbleAttached(BubbleEntity& bubble);
    // A freed ghost is about to decide the level.
    void SetGameAboutToHasGameResult() { _isAboutToHasGameResult = true; }
    // The pause popup's quit: a loss, unless a sequence runs or the level is decided.
    void OnPlayerWantQuit();
    // The shooter's call after a shot left the queue empty.
    virtual void OnOutOfBubbleAmmo();

    int BlockHandler(int type) { return _blockHandlerReasonType |= type; }
    int UnBlockHandler(int type) { return _blockHandlerReasonType &= ~type; }

    BaseGameTarget* m_gameTarget() const { return _gameTarget.get(); }
    LogicManager* m_logicManager() const { return _logicManager.get(); }
    GamePlayUIManager* m_guiManager() const { return _guiManager.get(); }
    LevelScroll* m_levelScroll() const { return _levelScroll.get(); }
    GameEnv* m_gameEnv() const { return _gameEnv.get(); }
    GameFactory* m_bubbleFactory() const { return _bubbleFactory.get(); }
    GridSpaceVisibilityManager* m_gridSpaceUIVisibilityManager() const { return _visibilityManager.get(); }
    float m_startTime() const { return _startTime; }
    bool m_isAboutToHasGameResult() const { return _isAboutToHasGameResult; }
    int m_blockHandlerReasonType() const { return _blockHandlerReasonType; }
    const std::vector<engine::Ref<GameHandler>>& m_gameHandler() const { return _gameHandler; }

protected:
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GameState> m_gameState;
    engine::Ref<BaseGameTarget> _gameTarget;

    void Awake() override;
    virtual void OnFirstEnable();
    void OnDestroy() override;
    virtual void OnGameStart(const Event::OnGameStartEvent& e);
    virtual void OnBeforeLoadLevelData(const Event::OnBeforeLoadLevelDataEvent&) {}
    virtual void CreateGameTarget() {}
    // Where the goal component goes: the play environment's goal object.
    engine::GameObject* GameTargetObject() const;
    virtual void OnApplyForceToLevel(BubbleEntity& bubble, engine::Vector2 velocity);
    // Where the bubble stands: its cell on the board, else its graphic.
    engine::Vector3 RootPosition(const BubbleEntity& bubble) const;
    virtual void OnTargetComplete();
    void StartCheckBubbleAmmoCount();
    virtual engine::Routine CheckBubbleAmmoEmptyGuard();
    void FixedUpdate() override;
    void Update() override;

private:
    void OnEnable() final;
    // The pause menu's adverts, timed by how often the menu was opened.
    void OnMenuBtnAnim(const Dialog::Event::OnMenuBtnAnimEvent& e);
    // A decided level is reported once, also when the player leaves the app on the result screen.
    void OnApplicationPause(bool paused) override;
    void OnPlayerBubbleAttached(BubbleEntity* bubble);
    void OnPlayerBubbleMatchResult(BubbleEntity* bubble, PlayerBubbleMatchResult result);
    void OnScrollStateChangeOnWelcome(bool isStart);
    void CollectHandlers();
    // The board parts that behave by the mode learn it from the mode itself.
    void ReportModeType();
    // Whether anything the player set going still moves: shots in flight, moves and effects waiting,
    // pops, effects on screen, falling bubbles, or goal units under way.
    bool IsBoardBusy() const;
    // A win that came while another sequence held the level, settled once that sequence ends.
    void SettlePendingWin();
    void RunWin();
    bool IsPlaying() const;

    engine::Ref<GamePlayUIManager> _guiManager;
    engine::Ref<LogicManager> _logicManager;
    engine::Ref<LevelScroll> _levelScroll;
    engine::Ref<GameEnv> _gameEnv;
    engine::Ref<GameFactory> _bubbleFactory;
    engine::Ref<GridSpaceVisibilityManager> _visibilityManager;
    std::vector<engine::Ref<GameHandler>> _gameHandler;
    float _startTime = 0.0f;
    bool _isAboutToHasGameResult = false;
    bool _isWinPending = false;
    int m_quiteCount = 0;
    bool m_isShowNativeAd = false;
    int _blockHandlerReasonType = None;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
