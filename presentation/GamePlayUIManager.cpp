/*
 * Lays the play screen out in a routine and feeds the score bar from score events. Init gathers
 * the scene's objects and must come before StartLayout, whose steps depend on each other: the
 * camera gives the design frame and view, the turret gives the play area's bottom, and the two
 * cameras together give the goal point. The finish event goes out once all of these are set.
 * Separately, each game start arms the bar's star marks, and a mark that turns on sends a pooled
 * star flying to it.
 */
#include "presentation/GamePlayUIManager.h"

#include <algorithm>

#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/DebugUtils.h"
#include "core/GameEvent.h"
#include "core/ObjectExtension.h"
#include "core/PoolExtensions.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "core/event/play/OnSetupGadageRegionEvent.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "presentation/UIGameTarget.h"
#include "presentation/UIInGameTopBar.h"
#include "presentation/UIScore.h"
#include "presentation/VfxGetStar.h"
#include "presentation/widget/StarProgressBarStar.h"
#include "presentation/widget/UIProgressBar.h"
#include "rules/BubbleScoreManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BaseBubbleTurret.h"
#include "ui/gameui/UITopBar.h"

namespace KelvoGame::Bubble::Play {

void GamePlayUIManager::Init(engine::Camera* uiCamera, engine::Camera* gameCamera) {
    _uiCamera = uiCamera;
    _gameCamera = gameCamera;
    if (engine::Canvas* canvas = _canvas.get()) canvas->SetWorldCamera(uiCamera);
    // Each lookup may come back empty, so the methods below test these references before use.
    _scoreManager = ObjectExtension::FindObjectOfTypeInCache<BubbleScoreManager>(this);
    _shooterManager = ObjectExtension::FindObjectOfTypeInCache<BubbleShooterManager>(this);
    _bubbleFactory = ObjectExtension::FindObjectOfTypeInCache<GameFactory>(this);
    _gameEnv = ObjectExtension::FindObjectOfTypeInCache<GameEnv>(this);
    _gameLevel = ObjectExtension::FindObjectOfTypeInCache<GameLevel>(this);
    _bubbleTracker = ObjectExtension::FindObjectOfTypeInCache<BubbleTracker>(this);
    if (BubbleScoreManager* scores = _scoreManager.get())
        scores->m_onScoreChangedEvent.Subscribe(this, &GamePlayUIManager::OnScoreChanged);
    if (const UIInGameTopBar* bar = _topBar.get(); bar && bar->m_pauseButton)
        bar->m_pauseButton->onClick().Subscribe(this, &GamePlayUIManager::OnPauseButtonClick);
    if (GameUI::UITopBar* menuBar = CachedComponent<GameUI::UITopBar>::Instance()) menuBar->Hide(true);
}

void GamePlayUIManager::Start() {
    // A square screen counts as portrait.
    m_lastOrientationPort = engine::Screen::height() >= engine::Screen::width();
    CurrentEventManager::Subscribe(this, &GamePlayUIManager::OnGameStart);
    GameEvent::m_onTurretQueueCountChangeEvent.Subscribe(&GamePlayUIManager::OnTurretQueueCountChange);
}

// Ends any pause, then undoes the subscriptions to the score manager and the shared events, which
// would otherwise still name this object after it is gone.
void GamePlayUIManager::OnDestroy() {
    // Left while paused: the next scene plays in time.
    ResumeTime();
    CurrentEventManager::Unsubscribe(this, &GamePlayUIManager::OnGameStart);
    GameEvent::m_onTurretQueueCountChangeEvent.Unsubscribe(&GamePlayUIManager::OnTurretQueueCountChange);
    if (BubbleScoreManager* scores = _scoreManager.get())
        scores->m_onScoreChangedEvent.Unsubscribe(this, &GamePlayUIManager::OnScoreChanged);
}

UIScore* GamePlayUIManager::m_uiScore() const {
    return _topBar ? _topBar->m_labelScore.get() : nullptr;
}

Widget::UIProgressBar* GamePlayUIManager::m_uiProgressBar() const {
    return _topBar ? _topBar->m_progressBar.get() : nullptr;
}

UIGameTarget* GamePlayUIManager::m_uiTarget() const {
    return _topBar ? _topBar->m_UItarget.get() : nullptr;
}

// --- HUD ------------------------------------------------------------------------------------------------

void GamePlayUIManager::OnGameStart(const Event::OnGameStartEvent&) {
    // The bar is reset before SetScoreTarget gives it the level's thresholds and listens for its
    // stars again.
    if (Widget::UIProgressBar* bar = m_uiProgressBar()) bar->ResetProgress();
    // At a restart the counter counts down from the last score.
    if (UIScore* score = m_uiScore()) score->SetScore(0, true);
    SetScoreTarget();
}

void GamePlayUIManager::OnScoreChanged(int total) {
    if (UIScore* score = m_uiScore()) score->SetScore(total, true);
    // The bar gets the level's total, not the points just added; the stars that fly come from its
    // own state changes.
    if (Widget::UIProgressBar* bar = m_uiProgressBar()) bar->SetProgressValue(total);
}

// With thresholds 1000, 2000 and 3000 the bar is full at 3000 and marks 0, 1 and 2 stand at those
// three scores. Without a bar, settings or level definition nothing is changed.
void GamePlayUIManager::SetScoreTarget() {
    Widget::UIProgressBar* bar = m_uiProgressBar();
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    if (!bar || !settings || !settings->levelDefinition) return;
    const std::vector<int>& thresholds = settings->levelDefinition->starLevel;
    // The handler is off while marks are moved and cleared, so a state change raised meanwhile
    // cannot launch a star. It also keeps a restart from subscribing twice. If the size test below
    // fails, it stays off and no stars fly.
    bar->OnStarStateChangedEvent.Unsubscribe(this, &GamePlayUIManager::OnProgressStarChange);
    if (thresholds.size() < 3 || bar->m_starsList.size() < 3) {
        engine::Log::Warning("the score bar needs three star thresholds and three marks");
        return;
    }
    bar->m_maxValue = thresholds[2];
    for (int mark = 2; mark >= 0; --mark)
        bar->SetStarValue(mark, thresholds[static_cast<std::size_t>(mark)]);
    for (const engine::Ref<Widget::StarProgressBarStar>& star : bar->m_starsList) {
        if (!star) continue;
        star->SetStarImageOn(false);
        star->SetReached(false);
    }
    // Listening starts again before the update is requested, so changes that update raises are
    // heard.
    bar->OnStarStateChangedEvent.Subscribe(this, &GamePlayUIManager::OnProgressStarChange);
    bar->RequestUpdate();
}

// Only a mark turning on launches a star; one turning off, a null mark or an unset template ends
// here.
void GamePlayUIManager::OnProgressStarChange(Widget::StarProgressBarStar* star, bool state) {
    if (!state || !star || !m_getStarEffectTemplate) return;
    VfxGetStar* flight = PoolExtensions::SpawnEntity(m_getStarEffectTemplate.get());
    if (!flight) return;
    if (GameEnv* env = _gameEnv.get()) flight->transform()->SetParent(env->m_effectRootTr(), true);
    flight->Init();
    // The star aims at the mark's own star object if there is one, otherwise at the mark itself.
    const engine::GameObject* mark = star->m_starObject();
    const engine::Vector3 target = mark ? mark->transform()->position() : star->transform()->position();
    flight->m_targetPosition = {target.x, target.y};
    flight->m_targetStar = star;
    const engine::Vector3 shooter =
        _shooterManager ? _shooterManager->transform()->position() : engine::Vector3::zero();
    // Starts one unit above the shooter: from (0, -4) the star leaves at (0, -3). Without a
    // shooter it leaves from (0, 1).
    flight->transform()->SetPosition({shooter.x, shooter.y + 1.0f, -1.0f});
    flight->PlayAnim();
    // The flight hands itself back to the pool when it completes, so nothing here keeps hold of
    // it.
    flight->m_onCompleteEvent.Subscribe(flight, &VfxGetStar::ReturnToPool);
}

void GamePlayUIManager::StartLayout() {
    if (_isLayouting) {
        engine::Log::Error("layout is running");
        return;
    }
    DebugUtils::Log("start layout");
    // Raised before the routine starts, so a second call is refused until Layout lowers it.
    _isLayouting = true;
    StartRoutine(Layout());
}

// The order matters: the background needs the camera's view, the play area needs both the design
// frame and the laid-out turret, and the goal point needs the game camera in its final place.
engine::Routine GamePlayUIManager::Layout() {
    InitGameCamera();
    LayoutBackground();
    RebuiltUiCanvas();
    // The canvas has only been marked for rebuilding. The frame's wait lets that happen before
    // SetupTargetPosition reads the goal icon's place.
    co_yield engine::Wait::NextFrame;

    LayoutBucket();
    if (BubbleShooterManager* shooter = _shooterManager.get()) shooter->DoLayout();
    // The play area's bottom is the turret's top.
    UpdatePlayArea();
    LayoutGadageRegion();
    SetupTargetPosition();
    // Lowered before the finish event, so a receiver finds the layout done and the count raised,
    // and may start another.
    _isLayouting = false;
    OpenScreenRotation();
    ++_layoutCount;
    CurrentEventManager::Publish(Event::OnSceneLayoutFinishEvent{});
    DebugUtils::Log("layout Finish");
}

// Without a game camera the frame, aspect and view keep their earlier values. With the default
// fields the frame is 0.5625 * 10.8 = 6.075 wide and runs from y = -5.4 up to 5.2, which leaves
// 0.2 for the top bar.
void GamePlayUIManager::InitGameCamera() {
    engine::Camera* camera = _gameCamera.get();
    if (!camera) return;
    // The two default limits are equal, so every screen gets 0.5625. If they are changed, the
    // minimum must not exceed the maximum, or std::clamp is undefined.
    _designAspect = std::clamp(camera->aspect(), m_minAspect, m_maxAspect);
    engine::Transform* cameraTr = camera->transform();
    cameraTr->SetLocalPosition({0.0f, 0.0f, cameraTr->localPosition().z});
    // The casts matter: in whole numbers 1920 / 1080 is 1, and a wide screen would pass as
    // portrait.
    const bool portrait =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) <= 1.0f;
    // The orthographic size is half the visible height: 5.4 in portrait, and (10.8 - 0.2) / 2 =
    // 5.3 in landscape.
    camera->SetOrthographicSize(portrait ? kDesignHeight / 2.0f : (kDesignHeight - topBarHeight) / 2.0f);
    const float width = _designAspect * kDesignHeight;
    _gameFrame = {-width / 2.0f, -kDesignHeight / 2.0f, width, kDesignHeight - topBarHeight};
    UpdateOrthoCameraBounds();
}

// Needs a game camera, which InitGameCamera has tested, and must follow the change of position and
// size. It uses the camera's real aspect, not the clamped one, so the view can be wider or
// narrower than the design frame: at size 5.4 and aspect 0.5 it is 5.4 by 10.8.
void GamePlayUIManager::UpdateOrthoCameraBounds() {
    const engine::Camera* camera = _gameCamera.get();
    const float height = 2.0f * camera->orthographicSize();
    const float width = height * camera->aspect();
    const engine::Vector3 position = camera->transform()->position();
    _gameCameraRect = {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
}

void GamePlayUIManager::LayoutBackground() const {
    // The camera's whole view is sent rather than the design frame, so a background can also cover
    // what lies beside the frame.
    CurrentEventManager::Publish(Event::OnSetupGamePlayBackgroundEvent{_gameCameraRect});
}

void GamePlayUIManager::RebuiltUiCanvas() const {
    if (const engine::Canvas* canvas = _canvas.get())
        engine::LayoutRebuilder::MarkLayoutForRebuild(
            canvas->gameObject()->GetComponent<engine::RectTransform>());
}

void GamePlayUIManager::LayoutBucket() {
    if (BaseBubbleCollectorManager* collectors = CachedComponent<BaseBubbleCollectorManager>::Instance())
        collectors->LayoutCollector();
}

void GamePlayUIManager::UpdatePlayArea() const {
    GameLevel* level = _gameLevel.get();
    // A play area the scene gave keeps its place.
    if (!level || level->m_playArea().width > 0.0f) return;
    const BubbleShooterManager* shooter = _shooterManager.get();
    const BaseBubbleTurret* turret = shooter ? shooter->m_bubbleTurret() : nullptr;
    if (!turret) {
        engine::Log::Warning("no turret to lay the play area on");
        return;
    }
    const engine::Bounds turretBounds = turret->GetWorldBounds();
    // The area spans the frame's width from the turret's top edge to the frame's top. A turret
    // centred at y = -4 with a half height of 0.5 gives a bottom of -3.5 and, with the default
    // frame, a height of 8.7.
    engine::Rect area = engine::Rect::MinMaxRect(_gameFrame.x, turretBounds.center.y + turretBounds.extents.y,
                                                 _gameFrame.xMax(), _gameFrame.yMax());
    level->UpdatePlayArea(area);
}

void GamePlayUIManager::SetupTargetPosition() {
    const UIGameTarget* target = m_uiTarget();
    const engine::Camera* uiCamera = _uiCamera.get();
    const engine::Camera* gameCamera = _gameCamera.get();
    // With the default frame the fallback is (-3.0375 + 0.9, 5.2 - 0.45), that is (-2.1375, 4.75).
    if (!target || !uiCamera || !gameCamera) {
        // A screen without its HUD: the goal counter's usual place, at the frame's top-left.
        _targetPosition = {_gameFrame.xMin() + kTargetInset.x, _gameFrame.yMax() - kTargetInset.y, 0.0f};
        return;
    }
    // Viewport coordinates are fractions of a camera's view, so they carry a point from the UI
    // camera's world to the game camera's. The depth belongs to the UI camera and means nothing
    // here, which is why z is set to 0.
    const engine::Vector3 viewport = uiCamera->WorldToViewportPoint(target->GetTargetPosition());
    const engine::Vector3 world = gameCamera->ViewportToWorldPoint(viewport);
    _targetPosition = {world.x, world.y, 0.0f};
}

void GamePlayUIManager::LayoutGadageRegion() {
    // Only a signal: the receivers take their regions from their own colliders.
    CurrentEventManager::Publish(Event::OnSetupGadageRegionEvent{engine::Rect{0.0f, 0.0f, 0.0f, 0.0f}});
}

// The allowed directions are set before automatic rotation is switched on, so it starts with the
// right ones.
void GamePlayUIManager::OpenScreenRotation() const {
    engine::Screen::SetAutorotateToPortrait(true);
    engine::Screen::SetAutorotateToPortraitUpsideDown(true);
    engine::Screen::SetAutorotateToLandscapeLeft(hasLandOrientation);
    engine::Screen::SetAutorotateToLandscapeRight(hasLandOrientation);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

}  // namespace KelvoGame::Bubble::Play
