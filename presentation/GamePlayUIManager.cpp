#include "presentation/GamePlayUIManager.h"

#include <algorithm>

#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/DebugUtils.h"
#include "core/ObjectExtension.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "core/event/play/OnSetupGadageRegionEvent.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BaseBubbleTurret.h"

namespace KelvoGame::Bubble::Play {

void GamePlayUIManager::Init(engine::Camera* uiCamera, engine::Camera* gameCamera) {
    _uiCamera = uiCamera;
    _gameCamera = gameCamera;
    if (engine::Canvas* canvas = _canvas.get()) canvas->SetWorldCamera(uiCamera);
    _shooterManager = ObjectExtension::FindObjectOfTypeInCache<BubbleShooterManager>(this);
    _bubbleFactory = ObjectExtension::FindObjectOfTypeInCache<GameFactory>(this);
    _gameEnv = ObjectExtension::FindObjectOfTypeInCache<GameEnv>(this);
    _gameLevel = ObjectExtension::FindObjectOfTypeInCache<GameLevel>(this);
    _bubbleTracker = ObjectExtension::FindObjectOfTypeInCache<BubbleTracker>(this);
}

void GamePlayUIManager::Start() {
    m_lastOrientationPort = engine::Screen::height() >= engine::Screen::width();
}

void GamePlayUIManager::StartLayout() {
    if (_isLayouting) {
        engine::Log::Error("layout is running");
        return;
    }
    DebugUtils::Log("start layout");
    _isLayouting = true;
    StartRoutine(Layout());
}

engine::Routine GamePlayUIManager::Layout() {
    InitGameCamera();
    LayoutBackground();
    RebuiltUiCanvas();
    co_yield engine::Wait::NextFrame;

    LayoutBucket();
    if (BubbleShooterManager* shooter = _shooterManager.get()) shooter->DoLayout();
    // The play area's bottom is the turret's top.
    UpdatePlayArea();
    LayoutGadageRegion();
    SetupTargetPosition();
    _isLayouting = false;
    OpenScreenRotation();
    ++_layoutCount;
    CurrentEventManager::Publish(Event::OnSceneLayoutFinishEvent{});
    DebugUtils::Log("layout Finish");
}

void GamePlayUIManager::InitGameCamera() {
    engine::Camera* camera = _gameCamera.get();
    if (!camera) return;
    _designAspect = std::clamp(camera->aspect(), m_minAspect, m_maxAspect);
    engine::Transform* cameraTr = camera->transform();
    cameraTr->SetLocalPosition({0.0f, 0.0f, cameraTr->localPosition().z});
    const bool portrait =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) <= 1.0f;
    camera->SetOrthographicSize(portrait ? kDesignHeight / 2.0f : (kDesignHeight - topBarHeight) / 2.0f);
    const float width = _designAspect * kDesignHeight;
    _gameFrame = {-width / 2.0f, -kDesignHeight / 2.0f, width, kDesignHeight - topBarHeight};
    UpdateOrthoCameraBounds();
}

void GamePlayUIManager::UpdateOrthoCameraBounds() {
    const engine::Camera* camera = _gameCamera.get();
    const float height = 2.0f * camera->orthographicSize();
    const float width = height * camera->aspect();
    const engine::Vector3 position = camera->transform()->position();
    _gameCameraRect = {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
}

void GamePlayUIManager::LayoutBackground() const {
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
    engine::Rect area = engine::Rect::MinMaxRect(_gameFrame.x, turretBounds.center.y + turretBounds.extents.y,
                                                 _gameFrame.xMax(), _gameFrame.yMax());
    level->UpdatePlayArea(area);
}

void GamePlayUIManager::SetupTargetPosition() {
    // Where the goal counter stands on the top bar: its left end, just under the frame's top.
    _targetPosition = {_gameFrame.xMin() + kTargetInset.x, _gameFrame.yMax() - kTargetInset.y, 0.0f};
}

void GamePlayUIManager::LayoutGadageRegion() {
    // Only a signal: the receivers take their regions from their own colliders.
    CurrentEventManager::Publish(Event::OnSetupGadageRegionEvent{engine::Rect{0.0f, 0.0f, 0.0f, 0.0f}});
}

void GamePlayUIManager::OpenScreenRotation() const {
    engine::Screen::SetAutorotateToPortrait(true);
    engine::Screen::SetAutorotateToPortraitUpsideDown(true);
    engine::Screen::SetAutorotateToLandscapeLeft(hasLandOrientation);
    engine::Screen::SetAutorotateToLandscapeRight(hasLandOrientation);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

}  // namespace KelvoGame::Bubble::Play
