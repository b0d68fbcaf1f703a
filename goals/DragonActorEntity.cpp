/*
 * Moves the dragon one step per frame inside routines, with a state that decides which orders it
 * accepts. FlyToBubble starts FlySequence, which ends by telling the controller that the target
 * was reached or lost. Hide starts HideSequence, which ends by returning the dragon to its pool.
 * Both use the same stepping and facing helpers, and the controller decides what follows a flight.
 */
#include "goals/DragonActorEntity.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/XorShift.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "goals/DragonController.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kArriveDistance = 0.01f;
constexpr float kFlyDepth = -1.0f;  // over the board while it flies
constexpr float kHideBeyondScreen = 1.0f;
constexpr float kHideRiseMin = 1.0f;
constexpr float kHideRiseMax = 5.0f;

}  // namespace

void DragonActorEntity::OnSpawn() {
    EntityBase::OnSpawn();
    PlayAnimation(idleAnimationName);
    _curState = State::Idle;
    _targetBubble = nullptr;
}

void DragonActorEntity::OnDespawn() {
    // A routine left running would go on moving a dragon that is back in the pool.
    StopAllRoutines();
    _targetBubble = nullptr;
    _dragonController = nullptr;
    EntityBase::OnDespawn();
}

void DragonActorEntity::Init(DragonController* controller) {
    _dragonController = controller;
    _targetBubble = nullptr;
}

void DragonActorEntity::FlyToBubble(BubbleEntity* target) {
    if (_curState != State::Idle) {
        engine::Log::Error("error");
        return;
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Dragon_Fly);
    _curState = State::Fly;
    _targetBubble = target;
    StartRoutine(FlySequence());
}

void DragonActorEntity::Hide() {
    if (_curState == State::Hide) {
        engine::Log::Error("error");
        return;
    }
    // Hiding is allowed in the middle of a flight, so the flight has to stop first; otherwise two
    // routines would pull the dragon toward different points.
    StopAllRoutines();
    _curState = State::Hide;
    _targetBubble = nullptr;
    StartRoutine(HideSequence());
}

void DragonActorEntity::StopFlight() {
    StopAllRoutines();
    _curState = State::Idle;
    _targetBubble = nullptr;
    PlayAnimation(idleAnimationName);
}

void DragonActorEntity::Recyle() {
    _targetBubble = nullptr;
    PoolExtensions::Despawn(this);
}

// Gives no point in three cases: no target, a target without a cell, and a target that is no
// longer alive.
std::optional<engine::Vector3> DragonActorEntity::TargetPoint() const {
    const GridSpaceContainer* cell = _targetBubble ? _targetBubble->m_gridSpaceUI() : nullptr;
    if (!cell || !_targetBubble->m_isAlive()) return std::nullopt;
    return cell->transform()->position();
}

engine::Routine DragonActorEntity::FlySequence() {
    PlayAnimation(flyAnimationName);
    // The facing is chosen once, at the start. The goal itself is read again on each pass of the
    // loop.
    if (const std::optional<engine::Vector3> goal = TargetPoint()) FaceTowards(*goal);
    while (true) {
        const std::optional<engine::Vector3> goal = TargetPoint();
        if (!goal) {
            // The shield left the board on the way: the controller picks another.
            StopFlight();
            if (DragonController* controller = _dragonController.get()) controller->OnTargetBubbleLost();
            // Leaves at once, because the controller may already have started the next flight from
            // the call above.
            co_return;
        }
        if (MoveTowards(*goal)) {
            // Set before the controller is told, so it finds a dragon that would accept
            // FlyToBubble again.
            _curState = State::Idle;
            if (DragonController* controller = _dragonController.get()) controller->OnReachTargetBubble();
            PlayAnimation(idleAnimationName);
            co_return;
        }
        co_yield engine::Wait::NextFrame;
    }
}

engine::Routine DragonActorEntity::HideSequence() {
    engine::Transform* tr = m_cachedTr();
    const engine::Vector3 from = tr->position();
    const engine::Camera* camera = engine::Camera::main();
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    // Without a camera the design frame stands for the screen.
    const float halfWidth =
        camera ? camera->orthographicSize() * camera->aspect() : (ui ? ui->m_gameFrame().width * 0.5f : 0.0f);
    // Takes world x = 0 as the middle of the screen. With a half width of 4, a dragon at x = -2
    // leaves to x = -5; one at 0 or more leaves to the right, to x = 5.
    const float x = from.x < 0.0f ? -(halfWidth + kHideBeyondScreen) : halfWidth + kHideBeyondScreen;
    const engine::Vector3 point{
        x, engine::XorShift::Shared().Range(from.y + kHideRiseMin, from.y + kHideRiseMax), 0.0f};
    PlayAnimation(flyAnimationName);
    FaceTowards(point);
    while (!MoveTowards(point))
        co_yield engine::Wait::NextFrame;
    PlayAnimation(idleAnimationName);
    PoolExtensions::Despawn(this);
}

bool DragonActorEntity::MoveTowards(engine::Vector3 goal) {
    engine::Transform* tr = m_cachedTr();
    const engine::Vector2 at = tr->position();
    const engine::Vector2 to = goal;
    // Distance is measured in two dimensions, so the flying depth does not keep the dragon from
    // arriving. On arrival the depth goes back to 0.
    if (engine::Vector2::Distance(at, to) <= kArriveDistance) {
        tr->SetPosition({to.x, to.y, 0.0f});
        return true;
    }
    // At speed 5 and a frame of 0.02 seconds the step is 0.1 units. A step that lands on the goal
    // still returns false; the next call reports the arrival.
    const engine::Vector2 next = engine::Vector2::MoveTowards(at, to, engine::Time::deltaTime() * _flySpeed);
    tr->SetPosition({next.x, next.y, kFlyDepth});
    return false;
}

void DragonActorEntity::FaceTowards(engine::Vector3 point) {
    engine::Transform* tr = m_cachedTr();
    const float dx = point.x - tr->position().x;
    if (dx == 0.0f) return;
    engine::Vector3 scale = tr->localScale();
    // Only the sign follows the direction and the size is kept: a scale of 0.7 becomes -0.7 when
    // heading left. A goal straight above or below returns earlier and keeps the old facing.
    scale.x = engine::Mathf::Abs(scale.x) * engine::Mathf::Sign(dx);
    scale.z = 1.0f;
    tr->SetLocalScale(scale);
}

void DragonActorEntity::PlayAnimation(std::string_view name) {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.get()) skeleton->state().SetAnimation(0, name, true);
}

}  // namespace KelvoGame::Bubble::Play
