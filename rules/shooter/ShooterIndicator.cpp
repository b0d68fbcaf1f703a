/*
 * Works out the points of the aim line and passes them to the drawer. A drag event brings a new
 * direction from the turret, and a turn of the wheel level keeps the direction; both end in
 * onLevelMove, which sweeps again and refreshes the drawer. Showing and hiding run separately,
 * from the turret's drag state, so the points are also kept up to date while the line is hidden.
 * The start point and bubble radius have to be set before a sweep that should use them.
 */
#include "rules/shooter/ShooterIndicator.h"

#include <cmath>

#include "board/BubbleLayer.h"
#include "board/EntityType.h"
#include "board/WallEntity.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameLoadedEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/WheelGameMode.h"
#include "rules/shooter/BaseBubbleTurret.h"
#include "rules/shooter/IShooterIndicatorDrawer.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Below this the line to a wall counts as vertical: its wall point lies straight above the start.
constexpr float kVerticalDx = 1e-4f;

}  // namespace

void ShooterIndicator::Awake() {
    m_layerMask = (1 << BubbleLayer::AttachedLayerIndex1) | (1 << BubbleLayer::WallLayerIndex);
    if (!m_bubbleShooterManager) m_bubbleShooterManager = CachedComponent<BubbleShooterManager>::Instance();
    if (BubbleShooterManager* shooter = m_bubbleShooterManager.get())
        shooter->m_eventDragBubble.Subscribe(this, &ShooterIndicator::OnDragBubble);
    CurrentEventManager::Subscribe(this, &ShooterIndicator::OnGameLoaded);
    GameEvent::m_onTurretDragStateChangeEvent.Subscribe(this, &ShooterIndicator::OnTurretDragStateChange);
}

void ShooterIndicator::OnDestroy() {
    if (BubbleShooterManager* shooter = m_bubbleShooterManager.get())
        shooter->m_eventDragBubble.Unsubscribe(this, &ShooterIndicator::OnDragBubble);
    CurrentEventManager::Unsubscribe(this, &ShooterIndicator::OnGameLoaded);
    GameEvent::m_onTurretDragStateChangeEvent.Unsubscribe(this, &ShooterIndicator::OnTurretDragStateChange);
    if (m_followsWheel)
        if (auto* wheel = dynamic_cast<WheelGameMode*>(CachedComponent<GameMode>::Instance()))
            wheel->m_onLevelRotationEvent.Unsubscribe(this, &ShooterIndicator::onLevelMove);
}

// Looked up on each call; the callers here test for null, so the points can be collected without a
// drawer.
IShooterIndicatorDrawer* ShooterIndicator::m_indicatorDrawer() const {
    return GetComponent<IShooterIndicatorDrawer>();
}

void ShooterIndicator::OnGameLoaded(const Event::OnGameLoadedEvent&) {
    auto* wheel = dynamic_cast<WheelGameMode*>(CachedComponent<GameMode>::Instance());
    // m_followsWheel keeps a second load event from subscribing twice, and tells OnDestroy whether
    // there is a subscription to remove.
    if (!wheel || m_followsWheel) return;
    wheel->m_onLevelRotationEvent.Subscribe(this, &ShooterIndicator::onLevelMove);
    m_followsWheel = true;
}

void ShooterIndicator::OnDragBubble(BubbleShooterManager* manager) {
    if (const BaseBubbleTurret* turret = manager ? manager->m_bubbleTurret() : nullptr)
        _dir = turret->m_shooterDir();
    onLevelMove();
}

void ShooterIndicator::OnTurretDragStateChange(BaseBubbleTurret* turret) {
    if (turret && turret->m_isValidDrag())
        ShowIndicator();
    else
        HideInidcator();
}

void ShooterIndicator::setColor(engine::Color color) {
    if (IShooterIndicatorDrawer* drawer = m_indicatorDrawer()) drawer->SetColor(color);
}

void ShooterIndicator::ShowIndicator() {
    if (m_isShow) return;
    m_isShow = true;
    if (IShooterIndicatorDrawer* drawer = m_indicatorDrawer()) drawer->StartDraw();
}

void ShooterIndicator::HideInidcator() {
    if (!m_isShow) return;
    if (IShooterIndicatorDrawer* drawer = m_indicatorDrawer()) drawer->StopDraw();
    m_isShow = false;
}

void ShooterIndicator::updateIndicator(engine::Vector2 d) {
    _dir = d;
    onLevelMove();
}

void ShooterIndicator::onLevelMove() {
    // The points come first, because the drawer reads keyPoint() during OnRefresh.
    CollectPointFromPhysics();
    if (IShooterIndicatorDrawer* drawer = m_indicatorDrawer()) drawer->OnRefresh(*this);
}

// Makes at most two sweeps, one before and one after a bounce. The second adds no more than one
// point and then returns, so the result has one to three points, and three is as many as
// DottedShooterIndicatorDrawer takes.
void ShooterIndicator::CollectPointFromPhysics() {
    m_keyPoint.clear();
    m_keyPoint.push_back(_startPoint);
    const float radius = _bubbleRadius;
    engine::Vector2 start = _startPoint;
    engine::Vector2 direction = _dir;
    float length = kLengthInRadii * radius;
    const engine::Collider2D* lastCollider = nullptr;
    bool bounced = false;
    for (;;) {
        const int count =
            engine::Physics2D::CircleCast(start, radius / 2.0f, direction, tmpRays, length, m_layerMask);
        if (count == 0) {
            // The direction must have length 1 for this end to lie exactly the swept length away.
            m_keyPoint.push_back(start + direction * length);
            return;
        }
        const engine::RaycastHit2D* hit = nullptr;
        // The sweep after a bounce starts beside the wall just hit and may report it again, so
        // that collider is passed over.
        for (int i = 0; i < count && !hit; ++i)
            if (tmpRays[i].collider != lastCollider) hit = &tmpRays[i];
        // Nothing but that wall was found: the line ends at the bounce point.
        if (!hit) return;
        lastCollider = hit->collider;
        const int layer = hit->collider->gameObject()->layer();
        if (BubbleLayer::IsAttachedLayer(layer)) {
            m_keyPoint.push_back(hit->centroid);
            return;
        }
        if (layer != BubbleLayer::WallLayerIndex) return;
        // The sweep uses half the radius, but the bounce point is where a full bubble's centre
        // would be, moved back along the same line. With radius 0.28, a wall at x = 2 facing left,
        // a start at (0, 0) and a centroid at (1.86, 3.72), wallX is 1.72 and wallY is 1.72 * 3.72
        // / 1.86 = 3.44.
        const float wallX = hit->point.x + hit->normal.x * radius;
        const float dx = hit->centroid.x - start.x;
        // A straight-up line has no slope: its wall point is where the circle touched.
        const float wallY = std::fabs(dx) < kVerticalDx
                                ? hit->centroid.y
                                : start.y + (wallX - start.x) * (hit->centroid.y - start.y) / dx;
        const engine::Vector2 wallPoint{wallX, wallY};
        m_keyPoint.push_back(wallPoint);
        const WallEntity* wall = hit->collider->GetComponentInParent<WallEntity>();
        // A wall collider without a WallEntity counts as a side wall and reflects the line.
        if (bounced || (wall && wall->m_wallType() == EntityType::WallType::Roof)) return;
        direction = engine::Vector2::Reflect(direction, hit->normal);
        start = wallPoint;
        // With radius 0.28 the normal leg is 0.56 * 0.5 = 0.28 units, and the long one 0.56 * 20 =
        // 11.2, as long as the first leg.
        length = 2.0f * radius * (m_longerIndicator ? kLongBounceDiameters : m_IndicatorLength);
        bounced = true;
    }
}

}  // namespace KelvoGame::Bubble::Play
