#include "goals/AttachedAnimalEntity.h"

#include <vector>

#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kFlySortingOrder = 1;
constexpr float kFlySpriteScale = 1.6f;
constexpr float kFlyScale = 0.8f;
constexpr float kFlyPeakScale = 1.4f;
constexpr float kFlyGrowSeconds = 0.2f;
constexpr float kFlyShrinkSeconds = 0.5f;
constexpr int kFlyPathResolution = 10;

}  // namespace

void AttachedAnimalEntity::Awake() {
    RecyclableObject::Awake();
    m_rigidBody = GetComponent<engine::Rigidbody2D>();
    if (engine::SpriteRenderer* sprite = m_spriteRenderer.get()) {
        m_spriteLayer = sprite->gameObject()->layer();
        m_spriteSortingOrder = sprite->sortingOrder;
        m_spriteScale = sprite->transform()->localScale();
    }
}

void AttachedAnimalEntity::OnSpawn() {
    RecyclableObject::OnSpawn();
    m_isUnderWay = false;
    m_cachedTr()->SetLocalScale(engine::Vector3::one());
    m_cachedTr()->SetLocalRotation(engine::Quaternion::identity());
    if (engine::SpriteRenderer* sprite = m_spriteRenderer.get()) {
        sprite->gameObject()->SetLayer(m_spriteLayer);
        sprite->sortingOrder = m_spriteSortingOrder;
        sprite->transform()->SetLocalScale(m_spriteScale);
    }
}

void AttachedAnimalEntity::OnDespawn() {
    // A flight cut short must not arrive later on a copy spawned again for another animal.
    engine::DOKill(m_cachedTr());
    StopMoving();
    m_isUnderWay = false;
    RecyclableObject::OnDespawn();
}

void AttachedAnimalEntity::StopMoving() {
    engine::Rigidbody2D* body = m_rigidBody.get();
    if (!body) return;
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity(engine::Vector2::zero());  // a kinematic body would go on at its speed
    body->SetAngularVelocity(0.0f);
    // Out of the physics: an animal waiting in its pool or flying over the board meets nothing.
    body->SetSimulated(false);
}

BaseGameTarget* AttachedAnimalEntity::Goal() {
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    return mode ? mode->m_gameTarget() : nullptr;
}

bool AttachedAnimalEntity::SetOff() {
    if (m_isUnderWay) return false;
    m_isUnderWay = true;
    if (BaseGameTarget* goal = Goal()) {
        goal->IncreateTargetIsOnGoing();
        m_freedInGame = goal->m_gameStartCount();
    }
    return true;
}

bool AttachedAnimalEntity::Arrive() {
    // Caught twice, or caught while it flies: the goal counts each animal once.
    if (!m_isUnderWay) return false;
    m_isUnderWay = false;
    // One freed before a restart belongs to no animal of the new game; the restart's set-up has
    // already dropped it from the units under way.
    BaseGameTarget* goal = Goal();
    if (goal && goal->m_gameStartCount() == m_freedInGame) {
        goal->DecreaseTargetIsOnGoing();
        goal->OnCollectTarget();
    }
    PoolExtensions::Despawn(this);
    return true;
}

void AttachedAnimalEntity::DropToBucket() {
    if (!SetOff()) return;
    if (engine::Rigidbody2D* body = m_rigidBody.get()) {
        body->SetSimulated(true);
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
}

bool AttachedAnimalEntity::OnCollected() {
    return Arrive();
}

void AttachedAnimalEntity::GotoTargetAndCollect() {
    StartRoutine(DoFlyAnimation());
}

engine::Routine AttachedAnimalEntity::DoFlyAnimation() {
    if (!SetOff()) co_return;
    StopMoving();
    engine::Transform* tr = m_cachedTr();
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    const engine::Vector3 target = ui ? ui->m_targetPosition() : tr->position();
    const float z = tr->position().z;
    if (engine::SpriteRenderer* sprite = m_spriteRenderer.get()) {
        sprite->gameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
        sprite->sortingOrder = kFlySortingOrder;
        sprite->transform()->SetLocalScale({kFlySpriteScale, kFlySpriteScale, 1.0f});
    }
    tr->SetLocalScale(engine::Vector3::one() * kFlyScale);

    // The curve first dips toward the screen's centre, then rises to the icon.
    const engine::Vector3 from = tr->position();
    const float dx = from.x < 0.0f ? m_flyOffsetX : from.x > 0.0f ? -m_flyOffsetX : 0.0f;
    std::vector<engine::Vector3> path{
        from, {from.x + dx, from.y - m_flyOffsetY, from.z}, {target.x, target.y, z}};
    engine::DOPath(tr, std::move(path), m_flySpeed, engine::PathType::CatmullRom, kFlyPathResolution)
        .SetSpeedBased()
        .OnComplete([this] { OnGotoTargetComplete(); });
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(tr, kFlyPeakScale, kFlyGrowSeconds))
        .Append(engine::DOScale(tr, kFlyScale, kFlyShrinkSeconds));
    co_return;
}

void AttachedAnimalEntity::OnGotoTargetComplete() {
    Arrive();
}

}  // namespace KelvoGame::Bubble::Play
