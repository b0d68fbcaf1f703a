/*
 * Fits the walls and the trigger lines to the board each time a level is loaded, and passes a
 * bubble's contact with a trigger on to that bubble. Start subscribes to the load event, whose
 * handler picks the mode and calls SetupCollider; that reads the play area and roof from the board
 * root, so both must be set by then. The physics body stays switched off from Start until
 * SetEnableCollision turns it on.
 */
#include "board/EnvColliderManager.h"

#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/GameLevel.h"
#include "board/GamePlaySceneLoader.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnEnvColliderSetupEvent.h"
#include "engine/runtime/Log.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble {

namespace {

// The cast also gives null for a null collider, so a missing collider and one that is no edge are
// both skipped. The points are relative to the collider's own object, which is then moved to its
// place.
void PlaceEdge(engine::Collider2D* collider, std::vector<engine::Vector2> points, engine::Vector2 at) {
    auto* edge = dynamic_cast<engine::EdgeCollider2D*>(collider);
    if (!edge) return;
    edge->SetPoints(std::move(points));
    edge->transform()->SetLocalPosition({at.x, at.y, 0.0f});
}

// A disabled trigger is still placed, so its line is right whenever it is enabled later.
void PlaceTrigger(engine::EdgeCollider2D* trigger, bool enabled, std::vector<engine::Vector2> points,
                  engine::Vector2 at) {
    if (!trigger) return;
    trigger->SetEnabled(enabled);
    PlaceEdge(trigger, std::move(points), at);
}

}  // namespace

void EnvColliderManager::Awake() {
    s_instance = this;
}

void EnvColliderManager::Start() {
    if (!m_gameLevel) m_gameLevel = CachedComponent<GameLevel>::Instance();
    // The body must be fetched before the next call, which does nothing without one.
    m_physicsBody = GetComponent<engine::Rigidbody2D>();
    SetEnableCollision(false);
    CurrentEventManager::Subscribe(this, &EnvColliderManager::OnLevelLoaded);
    m_subscribed = true;
}

void EnvColliderManager::OnDestroy() {
    // Start may never have run, so the flag keeps the unsubscribe paired with a real subscription.
    if (m_subscribed) CurrentEventManager::Unsubscribe(this, &EnvColliderManager::OnLevelLoaded);
    m_subscribed = false;
}

void EnvColliderManager::SetEnableCollision(bool enable) {
    if (m_physicsBody) m_physicsBody->SetSimulated(enable);
}

void EnvColliderManager::OnLevelLoaded(const Play::Event::OnLevelLoadedEvent&) {
    Play::GameMode* mode = CachedComponent<Play::GameMode>::Instance();
    // Without a game mode the classic layout is used, which leaves the wheel's triggers off.
    SetupCollider(mode ? mode->m_modeType() : GameModeType::CLASSIC);
}

// The checks come before the first change: a refused call moves no wall and publishes no event, so
// the event means that the placing has run to its end.
void EnvColliderManager::SetupCollider(GameModeType modeType) {
    if (!m_gameLevel) {
        engine::Log::Error("EnvColliderManager: no board root; the walls stay where they are");
        return;
    }
    const std::vector<engine::GameObject*> walls = engine::GameObject::FindGameObjectsWithTag(kWallTag);
    if (static_cast<int>(walls.size()) != kWallCount || !leftWall || !rightWall || !topWall) {
        engine::Log::Error("EnvColliderManager: the scene has ", walls.size(), " objects tagged \"", kWallTag,
                           "\", not ", kWallCount, "; the walls are not set up");
        return;
    }
    // Walls drawn together on one line would trap every shot at the turret.
    if (m_gameLevel->m_playArea().width <= 0.0f) {
        engine::Log::Warning("EnvColliderManager: the board has no play area yet; the walls are not set up");
        return;
    }
    const float roofHeight = m_gameLevel->RoofHeightInBubbleObject();
    const float r = m_gameLevel->m_cellRadius();
    const bool wheel = modeType == GameModeType::WHEEL;
    LevelScroll* scroll = CachedComponent<LevelScroll>::Instance();
    // Without a scroll the top trigger falls on the same line as the top wall.
    const float roofLimit = scroll ? scroll->m_roofLimitedHeight() : roofHeight;

    const engine::Rect& area = m_gameLevel->m_playArea();
    engine::Transform* root = m_gameLevel->transform();
    const engine::Vector3 corner = root->TransformPoint({area.xMin(), area.yMin(), 0.0f});
    const engine::Vector3 far = root->TransformPoint({area.xMax(), area.yMax(), 0.0f});
    const float xMin = corner.x;
    const float xMax = far.x;
    const float yMin = corner.y;

    // Side lines carry their x in the position, lines across carry it in their points. With xMin
    // -3 and xMax 3 the left wall runs from (-3, 50) to (-3, -50), and the roof from x -3 to 3.
    const std::vector<engine::Vector2> side{{0.0f, kWallHalfLength}, {0.0f, -kWallHalfLength}};
    const std::vector<engine::Vector2> across{{xMin, 0.0f}, {xMax, 0.0f}};
    PlaceEdge(leftWall->m_edgeCollider2D(), side, {xMin, 0.0f});
    PlaceTrigger(leftTrigger.get(), wheel, side, {xMin, 0.0f});
    PlaceEdge(rightWall->m_edgeCollider2D(), side, {xMax, 0.0f});
    PlaceTrigger(rightTrigger.get(), wheel, side, {xMax, 0.0f});
    // The roof height is that of a cell's centre, so one radius more puts the wall on the upper
    // edge of that row: centre 4.0 and radius 0.3 give 4.3.
    PlaceEdge(topWall->m_edgeCollider2D(), across, {0.0f, roofHeight + r});
    topWall->SetCanBounce(m_gameLevel->m_roofCanBounce);
    PlaceTrigger(topTrigger.get(), wheel, across, {0.0f, roofLimit + r});
    if (levelBottomTrigger) PlaceEdge(levelBottomTrigger.get(), across, {0.0f, yMin - 1.0f});
    PlaceTrigger(bottomTrigger.get(), wheel, across, {0.0f, yMin});
    CurrentEventManager::Publish(Play::Event::OnEnvColliderSetupEvent{});
}

void EnvColliderManager::OnTriggerEnter2D(engine::Collider2D* other) {
    DoCheckTrigger(other);
}

void EnvColliderManager::DoCheckTrigger(engine::Collider2D* other) {
    if (!other || !BubbleLayer::IsAttachedLayer(other->gameObject()->layer())) return;
    // The collider may sit on a child of the graphic, hence the search through the parents.
    auto* graphic = other->GetComponentInParent<BubbleGraphic>();
    BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
    if (bubble && bubble->IsAttachedAndVisible()) BubbleEntityExtension::OnCollisionWithWall(*bubble);
}

}  // namespace KelvoGame::Bubble
