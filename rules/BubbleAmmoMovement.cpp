#include "rules/BubbleAmmoMovement.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/GameLevel.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelData.h"
#include "board/WallEntity.h"
#include "core/CachedComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void BubbleAmmoMovement::Awake() {
    if (const BubbleGraphic* graphic = GetComponent<BubbleGraphic>()) _bubbleEntity = graphic->m_bubbleEntity;
    engine::Transform* root =
        _bubbleEntity ? BubbleEntityExtension::GetRootTransform(*_bubbleEntity) : nullptr;
    m_targetTransform = root ? root : transform();
    m_mask = BubbleLayer::GetAttachedLayerMask() | (1 << BubbleLayer::WallLayerIndex);
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_gridSpaceUIVisibilityManager = CachedComponent<GridSpaceVisibilityManager>::Instance();
}

void BubbleAmmoMovement::FixedUpdate() {
    StepFlight(engine::Time::fixedDeltaTime());
}

void BubbleAmmoMovement::Shoot(engine::Vector2 dir, float magnitude) {
    if (_isRunning) {
        engine::Log::Error("movement is running");
        return;
    }
    m_guiManager = CachedComponent<GamePlayUIManager>::Instance();
    ResetData();
    _isRunning = true;
    _velocity = dir * magnitude;
    _direction = dir.normalized();
    OnStartShoot();
}

void BubbleAmmoMovement::FinishShoot() {
    if (!_isRunning) {
        engine::Log::Error("error");
        return;
    }
    _isRunning = false;
    if (!_isStepping) OnShootFinish();
}

void BubbleAmmoMovement::CancelShoot() {
    if (!_isRunning) {
        engine::Log::Error("");
        return;
    }
    m_isCancel = true;
    _isRunning = false;
    OnShootFinish();
}

void BubbleAmmoMovement::StepFlight(float stepTime) {
    if (!_isRunning) return;
    _isStepping = true;
    const float dt = stepTime * 0.5f;
    for (int half = 0; half < 2 && _isRunning; ++half) {
        OnStartUpdate();
        UpdateBubbleMove(dt);
    }
    _isStepping = false;
    // A cancel inside the step has reported already.
    if (_isRunning || m_isCancel) return;
    m_perfectPoint = m_isInOffscreenPosition ? m_lastHexPoint : m_curHextPoint;
    m_perfectPoint = FreeCellNear(m_perfectPoint);
    if (!IsPrediction()) LogEndWithoutContact();
    OnShootFinish();
}

HexPoint BubbleAmmoMovement::FreeCellNear(HexPoint cell) const {
    // A shot that grazes a bubble can end with its centre just inside the bubble's cell; it then takes
    // the free cell around it nearest to where it stopped instead of being lost on a taken cell.
    // When every cell around is taken too (a shot that slipped between an animal's covered cells),
    // it goes back to the last free cell it passed, which touches the bubbles it came through.
    if (!m_gameLevel || !m_gameLevel->m_levelData().GetItem(cell)) return cell;
    const BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance();
    const engine::Vector3 at = m_targetTransform->position();
    HexPoint best = cell;
    float bestDistance = 0.0f;
    for (HexPoint direction : HexPoint::MainDirections) {
        const HexPoint q = cell + direction;
        if (m_gameLevel->m_levelData().GetItem(q) || (finder && !finder->IsValidPoint(q))) continue;
        const engine::Vector3 centre = m_gameLevel->CubicToWorldPosition(q);
        const float distance = engine::Vector2::Distance({centre.x, centre.y}, {at.x, at.y});
        if (best == cell || distance < bestDistance) {
            best = q;
            bestDistance = distance;
        }
    }
    if (best == cell && !m_gameLevel->m_levelData().GetItem(m_lastFreeHexPoint)) return m_lastFreeHexPoint;
    return best;
}

void BubbleAmmoMovement::ResetData() {
    m_isCancel = false;
    m_collisonCount = 0;
    m_hitWall = nullptr;
    m_hitBubble = nullptr;
    _isHitGround = false;
    _isHitTopWithSpecialBubble = false;
    _isInInvalidPosition = false;
    m_isInOffscreenPosition = false;
}

void BubbleAmmoMovement::OnStartShoot() {
    if (!m_gameLevel || !m_targetTransform) return;
    m_curHextPoint = m_gameLevel->WorldPositionToCubic(m_targetTransform->position());
    m_lastHexPoint = m_curHextPoint;
    m_lastFreeHexPoint = m_curHextPoint;
    m_radius = m_gameLevel->m_cellRadius() * m_gameLevel->m_bubbleCellScale;
    m_innerRadius = m_radius * 0.5f - 0.001f;
}

void BubbleAmmoMovement::OnShootFinish() {
    if (!IsPrediction()) BubbleEntityExtension::OnShootFinish(*_bubbleEntity);
}

void BubbleAmmoMovement::LogEndWithoutContact() const {
    const char* why = nullptr;
    if (_isHitGround)
        why = "it fell below the play frame";
    else if (_isHitTopWithSpecialBubble)
        why = "a special bubble rose above the shown rows";
    else if (_isInInvalidPosition)
        why = "the cells above the shown rows around it are taken";
    else if (!m_hitBubble && !m_hitWall && !m_isInOffscreenPosition)
        why = "it touched nothing";
    else if (m_gameLevel && m_gameLevel->m_levelData().GetItem(m_perfectPoint))
        why = "its cell is taken";
    if (why)
        engine::Log::Warning("shot ends without attaching at (", m_perfectPoint.x, ", ", m_perfectPoint.y,
                             "): ", why);
}

void BubbleAmmoMovement::UpdateCurrentHexPoint() {
    if (!m_gameLevel) return;
    const HexPoint now = m_gameLevel->WorldPositionToCubic(m_targetTransform->position());
    if (now == m_curHextPoint) return;
    m_lastHexPoint = m_curHextPoint;
    m_curHextPoint = now;
    if (!m_gameLevel->m_levelData().GetItem(now)) m_lastFreeHexPoint = now;
}

void BubbleAmmoMovement::OnStartUpdate() {
    m_collisonCount = 0;
    m_hitWall = nullptr;
    m_hitBubble = nullptr;
    _hitBubbleList.clear();
}

void BubbleAmmoMovement::MoveAndUpdateCollision(float dt) {
    engine::Transform* target = m_targetTransform.get();
    const engine::Vector2 p = Flat(target->position());
    _direction = _velocity.normalized();
    engine::Vector2 move = _velocity * dt;
    m_outerRadius = move.magnitude() + m_radius;
    m_collisonCount =
        engine::Physics2D::CircleCast(p, m_innerRadius, _direction, m_tmpHitBuffer, m_outerRadius, m_mask);
    UpdateCollisionTarget();
    // Stop a radius short of the contact, so the shot rests against what it met.
    if ((m_hitWall || m_hitBubble) && ShouldClampMoveOnCollision())
        move = _direction * (engine::Vector2::Distance(p, m_hitRay.point) - m_radius);
    target->SetLocalPosition(target->localPosition() + engine::Vector3{move.x, move.y, 0.0f});
}

void BubbleAmmoMovement::UpdateCollisionTarget() {
    for (int i = 0; i < m_collisonCount; ++i) {
        const engine::RaycastHit2D& hit = m_tmpHitBuffer[static_cast<std::size_t>(i)];
        const int layer = hit.collider->gameObject()->layer();
        if (BubbleLayer::IsAttachedLayer(layer)) {
            const BubbleGraphic* graphic = hit.collider->GetComponentInParent<BubbleGraphic>(true);
            BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
            if (!bubble) continue;
            if (!m_hitBubble && !m_hitWall) {
                m_hitBubble = bubble;
                m_hitRay = hit;
            }
            _hitBubbleList.push_back(bubble);
            return;
        }
        if (layer == BubbleLayer::WallLayerIndex) {
            WallEntity* wall = hit.collider->GetComponent<WallEntity>();
            if (!wall) continue;
            if (!m_hitBubble && !m_hitWall) {
                m_hitWall = wall;
                m_hitRay = hit;
            }
            return;
        }
    }
}

bool BubbleAmmoMovement::DoWallReflection() {
    if (!m_hitWall || !m_hitWall->m_canBounce()) return false;
    if (!IsPrediction()) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlaySound(m_hitWall->bounceSoundType());
    }
    const engine::Vector2 p = Flat(m_targetTransform->position());
    m_collisonCount =
        engine::Physics2D::CircleCast(p, m_radius, _direction, m_tmpHitBuffer, m_outerRadius, m_mask);
    for (int i = 0; i < m_collisonCount; ++i) {
        const engine::RaycastHit2D& hit = m_tmpHitBuffer[static_cast<std::size_t>(i)];
        if (hit.collider != m_hitRay.collider) continue;
        const float speed = _velocity.magnitude();
        _direction = engine::Vector2::Reflect(_direction, hit.normal);
        _velocity = _direction * speed;
        return true;
    }
    return false;
}

bool BubbleAmmoMovement::IsHitGround() const {
    if (engine::Vector2::Dot(_velocity, engine::Vector2::up()) > 0.0f) return false;
    // The play screen's frame; a board without a play screen ends at the bottom of its play area.
    const GamePlayUIManager* screen = m_guiManager.get();
    const float ground = screen        ? screen->m_gameFrame().yMin()
                         : m_gameLevel ? m_gameLevel->m_playArea().yMin()
                                       : 0.0f;
    return (screen || m_gameLevel) && m_targetTransform->position().y < ground;
}

bool BubbleAmmoMovement::IsSpecialBubbleHitTopFloor() const {
    if (IsPrediction() || _bubbleEntity->m_bubbleType() == BubbleType::RegularBubble) return false;
    if (!m_gameLevel || m_gameLevel->m_roofCanBounce) return false;
    return m_gridSpaceUIVisibilityManager &&
           m_curHextPoint.y > m_gridSpaceUIVisibilityManager->m_curTopVisibleHeight();
}

bool BubbleAmmoMovement::IsAtOrAboveTopVisibleRow(HexPoint cell) const {
    const GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    // The wheel shows every row and measures no band: there no cell lies above the shown rows, and a
    // wheel shot would otherwise be lost or back off from every taken cell it entered.
    return visibility && visibility->m_gameModeType != GameModeType::WHEEL &&
           cell.y >= visibility->m_curTopVisibleHeight();
}

}  // namespace KelvoGame::Bubble::Play
