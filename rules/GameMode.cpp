/*
 * Carries a level from its first frame to its result, steered by the game state, the result type
 * and a set of blocking bits. The start and restart routines load the board, publish the start
 * events and lift their own locks once the intro has ended. From then on Update makes one handler
 * pass a frame while the level is running and undecided. Shots and landings come in as calls and
 * events and are kept in the level's game context, which the handler pass and the out-of-shots
 * check share. Endings go through LogicManager: a goal completed while one of its sequences runs
 * is held over to a later Update.
 */
#include "rules/GameMode.h"

#include <algorithm>

#include "app/LevelManager.h"
#include "app/LoadingUIManager.h"
#include "app/Player.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/BubbleSpawnSourceType.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/ListPool.h"
#include "core/PoolExtensions.h"
#include "core/RequiredFields.h"
#include "core/event/dialog/OnMenuBtnAnimEvent.h"
#include "core/event/play/OnBeforeLoadLevelDataEvent.h"
#include "core/event/play/OnGameEnterEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnLevelLoadedEvent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/PointForceEntity.h"
#include "rules/BubbleAmmoMovement.h"
#include "rules/BubbleShooterManager.h"
#include "rules/handler/GameHandler.h"
#include "rules/logic/GameLogicLose.h"
#include "rules/logic/GameLogicStart.h"
#include "rules/logic/GameLogicWin.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

namespace {
constexpr float kQuietTimeBeforeLose = 1.0f;  // seconds with nothing moving before a loss is declared
constexpr float kTimeTolerance = 1e-4f;       // sixty frame times of 1/60 s sum to a hair off one second
}  // namespace

// --- Creation -------------------------------------------------------------------------------------------

void GameMode::Awake() {
    _bubbleFactory = CachedComponent<GameFactory>::Instance();
    _visibilityManager = CachedComponent<GridSpaceVisibilityManager>::Instance();
}

void GameMode::OnEnable() {
    // The set-up below subscribes to events and creates the goal, so a second enable must not
    // repeat it. The flag is set before the call, so a set-up that stops at the required-parts
    // check is not tried again either.
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void GameMode::OnFirstEnable() {
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_gameState = CachedComponent<GameState>::Instance();
    _gameEnv = CachedComponent<GameEnv>::Instance();
    // The board's parts; the sequences, the play screen and the scroll are optional (the board's tests
    // run the turn without them).
    if (!CheckRequiredFields(*this, "GameMode",
                             {{"m_gameLevel", m_gameLevel != nullptr},
                              {"m_gameState", m_gameState != nullptr},
                              {"_gameEnv", _gameEnv != nullptr},
                              {"_bubbleFactory", _bubbleFactory != nullptr},
                              {"_visibilityManager", _visibilityManager != nullptr}}))
        return;
    _logicManager = CachedComponent<LogicManager>::Instance();
    _guiManager = CachedComponent<GamePlayUIManager>::Instance();
    CurrentEventManager::SubscribePost(this, &GameMode::OnGameStart);
    CurrentEventManager::Subscribe(this, &GameMode::OnBeforeLoadLevelData);
    CurrentEventManager::Subscribe(this, &GameMode::OnMenuBtnAnim);
    GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(this, &GameMode::OnPlayerBubbleAttached);
    GameEvent::m_onPlayerBubbleMatchWithResultEvent.Subscribe(this, &GameMode::OnPlayerBubbleMatchResult);
    _levelScroll = CachedComponent<LevelScroll>::Instance();
    if (LevelScroll* scroll = _levelScroll.get())
        scroll->m_onScrollStateChangeOnWelcome.Subscribe(this, &GameMode::OnScrollStateChangeOnWelcome);
    ReportModeType();
    CollectHandlers();
    // The goal has to exist before its completion event can be subscribed to. A mode that does not
    // override CreateGameTarget keeps a null goal, and then nothing here calls OnTargetComplete.
    CreateGameTarget();
    if (BaseGameTarget* target = _gameTarget.get())
        target->m_onTargetCompleteEvent.Subscribe(this, &GameMode::OnTargetComplete);
    // Both locks taken here are lifted at the end of StartCoroutine. Until that routine has run,
    // Update makes no handler pass, even if the state is already Running.
    _blockHandlerReasonType |= GameIsStarting;
    if (LogicManager* logic = _logicManager.get()) logic->m_shootLogic().Block(ShootLogic::GameInit);
}

void GameMode::ReportModeType() {
    // Left at their classic default, the row band of a wheel would hide the rows the wheel turns out of
    // the camera's band, and shots would fly through their bubbles, which then have no colliders.
    const GameModeType type = m_modeType();
    if (LevelScroll* scroll = _levelScroll.get()) scroll->m_gameModeType = type;
    // Used without a null test, unlike the scroll and the finder: OnFirstEnable has already
    // checked it as a required part.
    _visibilityManager->m_gameModeType = type;
    if (BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance()) finder->m_gameModeType = type;
}

void GameMode::OnDestroy() {
    CurrentEventManager::Unsubscribe(this, &GameMode::OnGameStart);
    CurrentEventManager::Unsubscribe(this, &GameMode::OnBeforeLoadLevelData);
    CurrentEventManager::Unsubscribe(this, &GameMode::OnMenuBtnAnim);
    GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(this, &GameMode::OnPlayerBubbleAttached);
    GameEvent::m_onPlayerBubbleMatchWithResultEvent.Unsubscribe(this, &GameMode::OnPlayerBubbleMatchResult);
}

void GameMode::CollectHandlers() {
    // Collecting again replaces the list instead of doubling it. Without a "Handlers" object it
    // stays empty and a pass does nothing.
    _gameHandler.clear();
    const engine::GameObject* root = engine::GameObject::FindWithTag("Handlers");
    if (!root) return;
    for (GameHandler* handler : root->GetComponentsInChildren<GameHandler>(true))
        _gameHandler.emplace_back(handler);
}

engine::GameObject* GameMode::GameTargetObject() const {
    if (engine::Transform* target = _gameEnv->m_targetObjectTr()) return target->gameObject();
    engine::Log::Warning("no goal object in the play environment; the goal goes on the game mode");
    return gameObject();
}

// --- Start and restart ----------------------------------------------------------------------------------

engine::Routine GameMode::StartCoroutine() {
    if (GamePlayUIManager* gui = _guiManager.get()) gui->StartLayout();
    co_yield engine::Wait::NextFrame;
    // The wait tests the reference again each time, so a play screen destroyed meanwhile ends the
    // wait instead of holding the start for good. The waits on the level and the logic manager
    // below do the same.
    co_yield engine::Wait::While([this] { return _guiManager && _guiManager->m_isLayouting(); });

    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    CurrentEventManager::Publish(Event::OnGameEnterEvent{});
    // Listeners hear of the level data before LoadLevel uses it. Without scene settings the event
    // carries a null definition.
    CurrentEventManager::Publish(
        Event::OnBeforeLoadLevelDataEvent{settings ? settings->levelDefinition.get() : nullptr});
    m_gameLevel->LoadLevel();
    co_yield engine::Wait::While([this] { return m_gameLevel && !m_gameLevel->m_isLevelLoaded(); });

    CurrentEventManager::Publish(Event::OnLevelLoadedEvent{false});
    // The pool is built from the level, so it has to wait for the load. A restart skips this step,
    // and the enter and before-load events with it.
    _bubbleFactory->CreateDefaultPoolFromLevel();
    // The start event comes before the change to Running, so OnGameStart has reset the result and
    // the history by the time IsPlaying can turn true.
    CurrentEventManager::Publish(Event::OnGameStartEvent{false});
    m_gameState->ChangeState(GameState::State::Running);
    co_yield engine::Wait::NextFrame;

    if (LogicManager* logic = _logicManager.get()) logic->RunLogic<GameLogicStart>();
    co_yield engine::Wait::NextFrame;

    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayMusic(Audio::MusicType::GamePlay);
    co_yield engine::Wait::Seconds(0.1f);

    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->HideLoadingUI(0.5f);
    // The intro runs with the turret and the handlers still locked.
    co_yield engine::Wait::While([this] { return _logicManager && _logicManager->IsLogicRunning(); });
    // Clears this routine's own bit and no other. If another caller had set Any meanwhile, the
    // mask would go from 3 to 1 and the handlers would stay blocked.
    _blockHandlerReasonType &= ~GameIsStarting;
    if (LogicManager* logic = _logicManager.get()) logic->m_shootLogic().UnBlock(ShootLogic::GameInit);
}

engine::Routine GameMode::RestartCoroutine() {
    // The refusal comes before any lock is taken, so there is nothing to undo on this way out.
    if (!m_gameState->m_isPlayingState()) {
        engine::Log::Error("Cannot restart game from other state than playing");
        co_return;
    }
    // Locked before the board is torn down: the load can take several frames, and a handler pass
    // in that time would work on a board that is half gone.
    _blockHandlerReasonType |= GameIsRestarting;
    if (LogicManager* logic = _logicManager.get()) logic->m_shootLogic().Block(ShootLogic::GameRestart);
    m_gameLevel->DestroyAllBubbles();
    m_gameLevel->LoadLevel();
    co_yield engine::Wait::While([this] { return m_gameLevel && !m_gameLevel->m_isLevelLoaded(); });

    CurrentEventManager::Publish(Event::OnLevelLoadedEvent{true});
    // This resets the result of the game before. With a Win or Lost left standing, IsPlaying would
    // stay false and the reloaded level would never take a turn.
    CurrentEventManager::Publish(Event::OnGameStartEvent{true});
    m_gameState->ChangeState(GameState::State::Running);
    if (LogicManager* logic = _logicManager.get()) logic->RunLogic<GameLogicStart>();
    co_yield engine::Wait::NextFrame;

    co_yield engine::Wait::While([this] { return _logicManager && _logicManager->IsLogicRunning(); });
    _blockHandlerReasonType &= ~GameIsRestarting;
    if (LogicManager* logic = _logicManager.get()) logic->m_shootLogic().UnBlock(ShootLogic::GameRestart);
}

// --- Game start -----------------------------------------------------------------------------------------

void GameMode::OnGameStart(const Event::OnGameStartEvent&) {
    _startTime = engine::Time::time();
    m_gameState->ChangeResultType(GameResultType::None);
    GameContext& context = m_gameLevel->m_gameContext();
    // The history covers one game, so a restart must not inherit the colours shot in the last one.
    context.m_shootHistory.clear();
    context.m_userReplenishmentCount = 0;
    _isAboutToHasGameResult = false;
    // A win still waiting from the game before would otherwise be settled by the next Update and
    // win the new level at once.
    _isWinPending = false;
}

// --- Turn loop ------------------------------------------------------------------------------------------

bool GameMode::IsPlaying() const {
    // Both tests are needed: RunWin changes only the result, so a level can be decided while its
    // state still says Running.
    return m_gameState->m_state() == GameState::State::Running &&
           m_gameState->m_resultType() == GameResultType::None;
}

void GameMode::Update() {
    // Settled before the test below, so a win that falls due in this frame already stops the
    // frame's handler pass.
    SettlePendingWin();
    if (!IsPlaying()) return;
    // Visibility is kept up to date even while the handlers are blocked, for example during the
    // intro.
    _visibilityManager->UpdateVisibility();
    if (_blockHandlerReasonType == None) HandleGame();
}

void GameMode::HandleGame() {
    GameContext& context = m_gameLevel->m_gameContext();
    // The flag has two uses: it stops a handler from starting a pass inside a pass, and it makes
    // TriggerPlayerBubbleAttached refuse moves until the pass is over.
    if (context.m_isProcessing) {
        engine::Log::Error("Cannot nest handle game");
        return;
    }
    context.m_isProcessing = true;
    // A handler that has been destroyed is skipped. A handler that decides the level does not cut
    // the pass short: the ones after it still run in this frame.
    for (const engine::Ref<GameHandler>& handler : _gameHandler)
        if (handler) handler->Handle();
    context.m_isProcessing = false;
}

void GameMode::FixedUpdate() {
    // The springs are the board's look only: they also settle a board shown before the first start, and
    // stop once the level is decided. The welcome scroll moves the whole board; they wait for it.
    if (m_gameState->m_resultType() != GameResultType::None) return;
    const LevelScroll* scroll = _levelScroll.get();
    // A scene without a scroll has no welcome to wait for, so the springs run at once.
    if (scroll && scroll->m_state() == LevelScroll::State::Welcome) return;
    if (BubbleManager* manager = CachedComponent<BubbleManager>::Instance())
        manager->TickBubbleFixedUpdate(engine::Time::fixedDeltaTime());
}

// --- Shots ----------------------------------------------------------------------------------------------

void GameMode::OnShootBubble(BubbleEntity& bubble, engine::Vector2, float) {
    GameContext& context = m_gameLevel->m_gameContext();
    // The history keeps the colour and the list keeps the bubble itself. The colour stays until
    // the next game start, while the pointer has to go when the shot ends, since the out-of-shots
    // check takes a list with entries for a shot still flying.
    context.m_shootHistory.push_back(bubble.m_typeColor());
    context.m_shootingBubbleList.push_back(&bubble);
}

void GameMode::OnShootBubbleFinish(BubbleEntity& bubble) {
    GameContext::BubbleList& inFlight = m_gameLevel->m_gameContext().m_shootingBubbleList;
    const auto found = std::find(inFlight.begin(), inFlight.end(), &bubble);
    // A bubble that is not in the list is passed over, so being told twice that the same shot
    // ended changes nothing.
    if (found != inFlight.end()) inFlight.erase(found);
}

void GameMode::FinishAllShootingBubble() {
    const GameContext::BubbleList& inFlight = m_gameLevel->m_gameContext().m_shootingBubbleList;
    if (inFlight.empty()) return;
    // Cancelling takes each shot out of the list it walks, so it walks a copy.
    GameContext::BubbleList* shots = ListPool<BubbleEntity*>::Get();
    *shots = inFlight;
    for (BubbleEntity* shot : *shots)
        BubbleEntityExtension::CancelShoot(*shot);
    ListPool<BubbleEntity*>::Release(shots);
}

void GameMode::OnPlayerBubbleAttached(BubbleEntity* bubble) {
    if (!bubble) return;
    // A shot that lands before the game runs or once it is decided is no move of the player's. One that
    // lands on a decided level still ends its merge, or it would stay half attached until the board is
    // cleared.
    if (!IsPlaying()) {
        if (m_gameState->m_resultType() != GameResultType::None && bubble->m_isAttachingPlayerBubble)
            BubbleEntityExtension::OnPlayerBubbleAttachFinish(*bubble);
        return;
    }
    // The landed bubble and the shot it came from are separate objects. With no shot known, the
    // landing counts as the player's own move and the push gets a zero velocity.
    const BubbleEntity* shot = bubble->m_fromBubbleAmmo;
    const bool punishment = shot && shot->m_spawnSource == BubbleSpawnSourceType::Punishment;
    if (bubble->IsAttachedAndVisible()) {
        const BubbleGraphic* shotGraphic = shot ? shot->m_bubbleGraphic.get() : nullptr;
        const BubbleAmmoMovement* movement = shotGraphic ? shotGraphic->m_movement.get() : nullptr;
        OnApplyForceToLevel(*bubble, movement ? movement->m_velocity() : engine::Vector2{});
        // A punishment shot only pushes the board: it is no move of the player's.
        if (!punishment) {
            // The queued move leaves with its merge still open. The landings that fall through to
            // the end of the method are never queued, so their merge has to be ended there.
            TriggerPlayerBubbleAttached(*bubble);
            return;
        }
    } else {
        engine::Log::Error("Error");
    }
    if (bubble->m_isAttachingPlayerBubble) BubbleEntityExtension::OnPlayerBubbleAttachFinish(*bubble);
}

void GameMode::TriggerPlayerBubbleAttached(BubbleEntity& bubble) {
    GameContext& context = m_gameLevel->m_gameContext();
    if (context.m_isProcessing) {
        engine::Log::Error("Cannot add player bubble while processing");
        return;
    }
    // From here until a handler takes it, the move also keeps IsBoardBusy true, so no loss can be
    // declared over a landing that has not been resolved.
    context.m_playerBubbleQueue.push(&bubble);
}

void GameMode::OnApplyForceToLevel(BubbleEntity& bubble, engine::Vector2 velocity) {
    // The landing shot shoves the bubbles ahead of it within reach, which then spring back.
    constexpr float kPushRadius = 1.5f;
    constexpr float kPushForce = 5.0f;
    constexpr float kPushTime = 0.2f;  // seconds
    const GameFactory* factory = m_bubbleFactory();
    const BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    // Leaving here costs only the push: the caller goes on and still queues the move.
    if (!factory || !factory->m_pointForceTemplate || !graphic) return;
    PointForceEntity* push = PoolExtensions::SpawnEntity(factory->m_pointForceTemplate.get());
    if (!push) return;
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    push->transform()->SetParent(env ? env->m_objectRootTr() : nullptr, true);
    // The position is set after the parent, so the push ends up at the landed bubble's place
    // whichever parent it was given.
    push->transform()->SetPosition(graphic->transform()->position());
    // Only the direction of flight goes in. Shots at (0, 12) and (0, 6) both give (0, 1), and with
    // the force fixed at 5 they push alike.
    push->SetAngleClamp(velocity.normalized(), 0.0f, 1.0f);
    push->SetRadius(kPushRadius);
    push->ApplyForce(kPushForce, kPushTime);
}

engine::Vector3 GameMode::RootPosition(const BubbleEntity& bubble) const {
    // The cell's centre, not its object: a merging shot's cell object still follows the shot.
    if (bubble.m_gridSpace) return m_gameLevel->CubicToWorldPosition(bubble.m_gridSpace->m_hexPoint());
    // Used for a bubble that has no cell. With no graphic either, the result is a default vector,
    // so callers get no sign that the place is unknown.
    if (const BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) return graphic->transform()->position();
    return {};
}

void GameMode::OnPlayerBubbleMatchResult(BubbleEntity* bubble, PlayerBubbleMatchResult result) {
    switch (result) {
        case PlayerBubbleMatchResult::Match:
            // A match reported without a bubble still spawns its gadget, at a default position.
            GameEvent::SpawnGadget(bubble ? RootPosition(*bubble) : engine::Vector3{}, false);
            break;
        case PlayerBubbleMatchResult::Miss:
            GameEvent::DespawnGadget();
            GameEvent::DespawnGadget();
            break;
        // A shot that sets off an effect counts neither way: it asks for no gadget and takes none
        // away.
        case PlayerBubbleMatchResult::TriggerEffect:
            break;
    }
}

void GameMode::OnScrollStateChangeOnWelcome(bool isStart) {
    if (isStart) {
        // During the welcome scroll visibility is judged by the camera's rectangle, and after it
        // by the play area. Without a play screen the rectangle in use stays as it was.
        if (const GamePlayUIManager* gui = _guiManager.get())
            _visibilityManager->m_visibleRect = gui->m_gameCameraRect();
    } else {
        _visibilityManager->m_visibleRect = m_gameLevel->m_playArea();
    }
}

// --- End of the level -----------------------------------------------------------------------------------

void GameMode::OnTargetComplete() {
    // A lose sequence under way decides first: it gives way to a goal reached before it declared the loss,
    // and then the win is settled here once it has ended. Winning now as well would settle the level both
    // ways.
    const LogicManager* logic = _logicManager.get();
    if (logic && logic->IsLogicRunning()) {
        _isWinPending = true;
        return;
    }
    // A level already lost stays lost.
    if (IsPlaying()) RunWin();
}

void GameMode::SettlePendingWin() {
    if (!_isWinPending) return;
    const LogicManager* logic = _logicManager.get();
    if (logic && logic->IsLogicRunning()) return;
    // Cleared before the test below, so the win gets one chance. If the sequence that held it has
    // declared a loss, the win is dropped and not tried again in later frames.
    _isWinPending = false;
    if (IsPlaying()) RunWin();
}

void GameMode::RunWin() {
    // The result changes before the sequence starts, so from this point IsPlaying is false: the
    // handler passes stop, and a second completion event cannot win the level again. Without a
    // logic manager the level is still won, only with no sequence.
    m_gameState->ChangeResultType(GameResultType::Win);
    if (LogicManager* logic = _logicManager.get()) logic->RunLogic<GameLogicWin>();
}

void GameMode::OnPlayerWantQuit() {
    LogicManager* logic = _logicManager.get();
    if (!logic || logic->IsLogicRunning() || !IsPlaying()) return;
    const BaseGameLogic::Args args{{"from", "menu"}};
    // Unlike RunWin, this sets no result; that is left to the lose sequence. Until it declares the
    // loss, a goal completed meanwhile is held as a pending win by OnTargetComplete.
    logic->RunLogic<GameLogicLose>(&args);
}

void GameMode::OnOutOfBubbleAmmo() {
    StartCheckBubbleAmmoCount();
}

void GameMode::StartCheckBubbleAmmoCount() {
    const LogicManager* logic = _logicManager.get();
    // The CheckingLose block doubles as the mark of a check under way, so a second call does not
    // start a second countdown. The routine uses the logic manager without testing it, and this is
    // where a null one is turned away.
    if (!logic || logic->m_shootLogic().HasBlock(ShootLogic::CheckingLose)) return;
    StartRoutine(CheckBubbleAmmoEmptyGuard());
}

bool GameMode::IsBoardBusy() const {
    const GameContext& context = m_gameLevel->m_gameContext();
    // One shot in flight, one queued move or one waiting effect is enough to count as busy.
    if (!context.m_shootingBubbleList.empty() || !context.m_playerBubbleQueue.empty() ||
        !context.m_bubbleEffectQueue.empty())
        return true;
    // A pop runs over a few frames with its bubble still on the board.
    for (const auto* node = m_gameLevel->m_bubbleLists().First(); node; node = node->Next())
        if (node->Value()->m_isPendingDestroy) return true;
    // A missing effect root, hang root or goal counts as still, so it cannot hold up the loss.
    if (_gameEnv->m_effectRootTr() && _gameEnv->m_effectRootTr()->childCount() > 0) return true;
    // Falling bubbles may still land in a collector and score, or carry goal units.
    if (_gameEnv->m_hangRootTr() && _gameEnv->m_hangRootTr()->childCount() > 0) return true;
    const BaseGameTarget* target = _gameTarget.get();
    return target && target->m_targetIsOnGoingNum() > 0;
}

engine::Routine GameMode::CheckBubbleAmmoEmptyGuard() {
    ShootLogic& shoot = _logicManager->m_shootLogic();
    // Every way out of this routine has to lift this block. A way out that forgot it would leave
    // the block standing, and StartCheckBubbleAmmoCount would refuse each later check.
    shoot.Block(ShootLogic::CheckingLose);
    float quiet = kQuietTimeBeforeLose;
    for (;;) {
        // A shot given back (an award, a continue), a freed ghost or a level decided meanwhile ends the
        // check without a loss; a win that drops the whole board would keep it busy a long while.
        const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
        // Tested before the countdown in each round, so a shot given back in the very frame the
        // time runs out still prevents the loss.
        if ((shooter && shooter->GetBubbleQueueCount() > 0) || _isAboutToHasGameResult ||
            m_gameState->m_resultType() != GameResultType::None) {
            shoot.UnBlock(ShootLogic::CheckingLose);
            co_return;
        }
        // Sixty steps of 1/60 s can leave a tiny remainder above zero. A plain test against zero
        // would then wait one frame more.
        if (quiet <= kTimeTolerance) break;
        // One busy frame starts the full second again. With 0.4 s left, a bubble that begins to
        // fall puts the count back to 1.0, and it goes down again only once the board is still.
        // The quiet time therefore has to be unbroken.
        quiet = IsBoardBusy() ? kQuietTimeBeforeLose : quiet - engine::Time::deltaTime();
        co_yield engine::Wait::NextFrame;
    }
    const BaseGameTarget* target = _gameTarget.get();
    // A goal already acquired ends the check without a loss. A mode with no goal has nothing to
    // save it, so running out of shots loses.
    if (!target || !target->m_isTargetAcquired()) _logicManager->RunLogic<GameLogicLose>();
    shoot.UnBlock(ShootLogic::CheckingLose);
}

// --- App and pause menu ---------------------------------------------------------------------------------

void GameMode::OnApplicationPause(bool paused) {
    if (!paused || !Player::HasInstance()) return;
    Player* player = Player::Instance();
    // Pause notices reach a mode that failed its start-up check too.
    const GameState* state = m_gameState.get();
    // The player's flag records that this level's result has been sent, so leaving the app again
    // on the result screen sends nothing more.
    if (!player || !state || player->m_isPushedFinishLevel()) return;
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    const int level = settings ? settings->m_levelName : 0;
    Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance();
    if (state->m_resultType() == GameResultType::Lost) {
        if (analytics) analytics->FailLevel(level);
    } else if (state->m_resultType() == GameResultType::Win) {
        if (analytics) analytics->PassLevel(level);
    } else {
        // An undecided level returns before the flag is set, so a later pause, after the result is
        // known, can still report it.
        return;
    }
    player->m_isPushedFinishLevel(true);
}

void GameMode::OnMenuBtnAnim(const Dialog::Event::OnMenuBtnAnimEvent& e) {
    using SdkSupportNS::SdkSupportManager;
    const bool opening = e.isAnimStart && e.isOpened;
    // The count runs in rounds of three. Openings find it at 0, 1 and 2 and leave it at 1, 2 and
    // 3; the fourth finds 3, goes back to 0 and begins a new round.
    if (opening && m_quiteCount >= 3) m_quiteCount = 0;
    const Player* player = Player::Instance();
    const LevelManager* levels = LevelManager::Instance();
    SdkSupportManager* sdk = SdkSupportManager::Instance();
    // The advert steps need all three managers, a player who still gets adverts, and a last
    // unlocked level strictly above the no-adverts level. The opening count is kept outside this
    // test, so it also moves on while no adverts are due.
    if (player && levels && sdk && !player->m_isNoneAdsPlayer &&
        levels->m_lastUnlockLevelName > player->m_noAdsLevel) {
        constexpr SdkSupportManager::PlcType kPause = SdkSupportManager::PlcType::PAUSE;
        if (e.isOpened) {
            // Both halves belong to the third opening of a round. Its animation starts with the
            // count at 2, the end of this method raises it to 3, and the event for the end of the
            // same animation finds 3. The two events pass 0 and 1 to ShowGameAd.
            if ((e.isAnimStart && m_quiteCount == 2) || (!e.isAnimStart && m_quiteCount == 3)) {
                sdk->ShowGameAd(e.isAnimStart ? 0 : 1, kPause);
                sdk->HideBanner();
                // On the third opening a loaded native advert is not enough: GetNativeWithPlc has
                // to agree as well. On the other openings being loaded is the only condition.
                if (sdk->GetNativeWithPlc() && sdk->GetNativeLoaded(kPause)) m_isShowNativeAd = true;
            } else if (sdk->GetNativeLoaded(kPause)) {
                m_isShowNativeAd = true;
            }
        } else if (m_isShowNativeAd) {
            // Closing can send an event at the start and one at the end of its animation. The flag
            // lets the first hide the advert and the second find nothing to do.
            sdk->NativeAdHide();
            m_isShowNativeAd = false;
        }
    }
    // Raised last, so the tests above see the number of earlier openings in the round. Only the
    // start of an opening counts; otherwise one opening would be counted twice.
    if (opening) ++m_quiteCount;
}

}  // namespace KelvoGame::Bubble::Play
