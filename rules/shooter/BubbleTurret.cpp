/*
 * Turns presses on the play area into aiming, shooting and swapping bubbles. A press opens a touch
 * if the turret is unlocked and the first slot is loaded; drags and the release then go through
 * DragStep, which works out the touched area, the aim, whether a release would shoot, and the
 * turret's rotation. The release shoots on a valid drag or swaps on a plain tap, through the
 * shooter manager. The lock is worked out afresh from the logic manager, the board's queues and
 * the game mode, and is asked at the press and again before a shot.
 */
#include "rules/shooter/BubbleTurret.h"

#include "board/GameLevel.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationState.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LogicManager.h"
#include "rules/shooter/BaseAmmoSlot.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kSwapArea2Radius = 0.5f;  // world units around the second slot
constexpr float kTurnBackSeconds = 0.2f;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void BubbleTurret::Start() {
    if (!m_shooterManager) m_shooterManager = CachedComponent<BubbleShooterManager>::Instance();
    m_logicManager = CachedComponent<LogicManager>::Instance();
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    m_gameState = CachedComponent<GameState>::Instance();
    // The state is kept in m_gameState so that OnDestroy can unsubscribe from the same object.
    if (GameState* state = m_gameState.get())
        state->m_resultTypeChangedEvent.Subscribe(this, &BubbleTurret::OnResultTypeChanged);
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Subscribe(this, &BubbleTurret::OnSceneLayoutFinish);
    bus.Subscribe(this, &BubbleTurret::OnGameStart);
    if (engine::Animation* animation = m_shootAnim.get()) {
        if (engine::AnimationState* shoot = animation->GetState("Shoot")) shoot->speed = m_shootSpeed;
    }
    ShowSwapHint();
}

void BubbleTurret::ShowSwapHint() {
    if (engine::GameObject* hint = m_hintSwapObj.get()) hint->SetActive(true);
    engine::ParticleSystem* effect = m_swapBubbleEffect.get();
    // An effect that is already active is left playing rather than restarted.
    if (!effect || effect->gameObject()->activeSelf()) return;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void BubbleTurret::OnDestroy() {
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Unsubscribe(this, &BubbleTurret::OnSceneLayoutFinish);
    bus.Unsubscribe(this, &BubbleTurret::OnGameStart);
    if (GameState* state = m_gameState.get())
        state->m_resultTypeChangedEvent.Unsubscribe(this, &BubbleTurret::OnResultTypeChanged);
}

void BubbleTurret::OnResultTypeChanged(GameResultType, GameResultType newResult) {
    // The turret swings back upright over a short tween after a win; a game start resets it at
    // once.
    if (newResult == GameResultType::Win && _rotater)
        engine::DOLocalRotate(_rotater.get(), engine::Vector3::zero(), kTurnBackSeconds);
}

void BubbleTurret::OnGameStart(const Event::OnGameStartEvent&) {
    if (_rotater) _rotater->SetLocalRotation(engine::Quaternion::identity());
}

void BubbleTurret::OnSceneLayoutFinish(const Event::OnSceneLayoutFinishEvent&) {
    AddCollision();
}

// Builds the press area from the play area, stretched down to the bottom of the view so that
// touches below the board also reach the turret. An existing collider is reused, so a repeated
// layout event resizes it instead of adding a second.
void BubbleTurret::AddCollision() {
    if (!m_gameLevel) return;
    engine::Rect area = m_gameLevel->m_playArea();
    const GamePlayUIManager* screen = CachedComponent<GamePlayUIManager>::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (screen || camera) {
        const float viewBottom = screen ? screen->m_gameCameraRect().yMin()
                                        : camera->transform()->position().y - camera->orthographicSize();
        if (viewBottom < area.y) {
            // The height grows before y moves, because the difference needs the old y. With y -3,
            // height 8 and a view bottom of -5, the result is y -5 and height 10, and the top edge
            // stays at 5.
            area.height += area.y - viewBottom;
            area.y = viewBottom;
        }
    }
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider2D>();
    // Only presses are to meet it: solid, it would shove every bubble falling over the board aside.
    box->SetIsTrigger(true);
    const engine::Transform* tr = transform();
    // The collider is sized in local units: a width of 6 at scale 2 becomes 3. The x scale serves
    // both axes, so this relies on a uniform scale.
    const float scale = tr->localScale().x;
    const engine::Vector3 centre = tr->InverseTransformPoint({area.center().x, area.center().y, 0.0f});
    box->SetOffset({centre.x, centre.y});
    box->SetSize({area.width / scale, area.height / scale});
}

bool BubbleTurret::ShouldLockTurret() const {
    if (m_logicManager && m_logicManager->m_shootLogic().m_blockReason != ShootLogic::None) return true;
    // A throw under way has left the slot but not the hand: a second one would overtake it.
    if (m_shooterManager && m_shooterManager->m_isThrowPending()) return true;
    // Shots in flight, queued bubbles and queued effects hold the turret until the board has
    // worked them off.
    if (m_gameLevel) {
        GameContext& context = m_gameLevel->m_gameContext();
        if (!context.m_shootingBubbleList.empty() || !context.m_playerBubbleQueue.empty() ||
            !context.m_bubbleEffectQueue.empty())
            return true;
    }
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    if (!mode) return false;
    if (mode->m_isAboutToHasGameResult()) return true;
    const BaseGameTarget* target = mode->m_gameTarget();
    return target && target->IsRemainderOnGoing();
}

void BubbleTurret::OnPointerDown(const engine::PointerEventData& e) {
    // A refused press leaves _isTouchDown false, so the drags and the release that follow it are
    // ignored too. The manager check here also covers DragStep, which uses m_shooterManager
    // without testing it.
    if (ShouldLockTurret() || !m_shooterManager ||
        !m_shooterManager->GetBubbleAmmoInSlot(BubbleSlotName::First))
        return;
    _isTouchDown = true;
    _isDraging = false;
    _isValidDrag = false;
    _isTouchSwapArea1 = false;
    DragStep(e);
}

void BubbleTurret::OnDrag(const engine::PointerEventData& e) {
    if (_isTouchDown) DragStep(e);
}

void BubbleTurret::OnPointerUp(const engine::PointerEventData& e) {
    if (!_isTouchDown) return;
    // One last step, so the release position decides rather than that of the last drag event.
    DragStep(e);
    if (_isValidDrag) {
        // Asked again because the lock may have closed since the press, for example through a
        // result reached while the finger was down.
        if (!ShouldLockTurret()) m_shooterManager->ShootWithFirstSlot();
    } else if ((_isTouchSwapArea1 || _isTouchSwapArea2) && !_isDraging) {
        m_shooterManager->SwapBubble();
    }
    // Cleared before the event goes out, so listeners that read the turret find the drag finished.
    _isValidDrag = false;
    _isTouchDown = false;
    _isDraging = false;
    GameEvent::OnTurretDragStateChange(this);
}

// The order matters: the touch position feeds the area tests, these decide whether an aim is
// worked out, and the aim decides validity. Listeners are told after all of that, and before the
// graphic turns.
void BubbleTurret::DragStep(const engine::PointerEventData& e) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera) _touchPos = Flat(camera->ScreenToWorldPoint({e.position.x, e.position.y, 0.0f}));
    _isDraging = e.dragging;
    _isTouchSwapArea1 = _boundsCollider && _boundsCollider->OverlapPoint(_touchPos);
    _isTouchSwapArea2 = false;
    if (!_isTouchSwapArea1) {
        if (const BaseAmmoSlot* second = m_shooterManager->GetBubbleAmmoSlot(BubbleSlotName::Second))
            _isTouchSwapArea2 =
                engine::Vector2::Distance(_touchPos, Flat(second->m_position())) <= kSwapArea2Radius;
    }
    const bool aimed = !_isTouchSwapArea1 && CaculateDirection();
    // A first answer that UpdateTouchEvent replaces with the full test; without an aim it stays
    // false, and a release does not shoot.
    _isValidDrag = aimed;
    if (aimed) UpdateTouchEvent();
    if (_isValidDrag) m_shooterManager->OnDragTurret();
    GameEvent::OnTurretDragStateChange(this);
    UpdateRotation();
}

bool BubbleTurret::CaculateDirection() {
    const BaseAmmoSlot* front = m_shooterManager->GetBubbleAmmoSlot(BubbleSlotName::First);
    if (!front) return false;
    // A touch on the slot itself points nowhere: keep the last aim rather than shoot along a zero vector.
    const engine::Vector2 dir = (_touchPos - Flat(front->m_position())).normalized();
    if (dir == engine::Vector2::zero()) return false;
    // Angle gives 0 to 180 without a side, so the right half is mirrored: 30 degrees to the left
    // stays 30, 30 to the right becomes 330.
    float a = engine::Vector2::Angle(dir, engine::Vector2::up());
    if (dir.x > 0.0f) a = 360.0f - a;
    _touchAngle = a;
    const float c = m_shooterManager->angleClamp;
    // With a clamp of 80, an angle of 100 is held at 80 and one of 200 at 280. Straight down is
    // exactly 180 and goes to the left limit.
    if (a <= 180.0f && a > c)
        _shooterAngle = c;
    else if (a > 180.0f && a < 360.0f - c)
        _shooterAngle = 360.0f - c;
    else
        _shooterAngle = a;
    // The shot follows the finger, not the clamped graphic; outside the cone the drag is not valid.
    _shooterDir = dir;
    return true;
}

void BubbleTurret::UpdateTouchEvent() {
    const float c = m_shooterManager->angleClamp;
    // Strict on both sides, so an aim exactly on the clamp angle does not shoot.
    const bool inCone = _touchAngle < c || _touchAngle > 360.0f - c;
    // A touch next to the second slot counts as aiming once it has become a drag; before that it
    // is left to the swap on release.
    _isValidDrag = m_gameLevel && m_gameLevel->m_playArea().Contains(_touchPos) && inCone &&
                   m_shooterManager->GetBubbleQueueCount() >= 1 && (_isDraging || !_isTouchSwapArea2);
}

void BubbleTurret::UpdateRotation() {
    // An invalid drag leaves the graphic at its last valid angle.
    if (_isValidDrag && _rotater)
        _rotater->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, _shooterAngle));
}

engine::Bounds BubbleTurret::GetWorldBounds() const {
    return m_turrentSpriteRenderer ? m_turrentSpriteRenderer->bounds() : engine::Bounds{};
}

engine::Bounds BubbleTurret::GetLocalBounds() const {
    const engine::Bounds world = GetWorldBounds();
    const engine::Transform* tr = transform();
    // The centre is converted as a point and the size as a vector, so the turret's position does
    // not get into the size.
    return {tr->InverseTransformPoint(world.center), tr->InverseTransformVector(world.size())};
}

void BubbleTurret::PlayShootAnim() {
    if (m_shootAnim) m_shootAnim->Play("Shoot");
}

}  // namespace KelvoGame::Bubble::Play
