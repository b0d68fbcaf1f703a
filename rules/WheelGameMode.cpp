/*
 * Turns the board as a damped wheel. The pivot is handed to the level before its data loads, and
 * the game start fetches the body and sets angle and speed to zero. From then on
 * OnApplyForceToLevel adds to angularVelocity, and FixedUpdate damps that speed, turns the body by
 * it and raises the rotation event.
 */
#include "rules/WheelGameMode.h"

#include <cmath>

#include "board/BubbleEntity.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "goals/SaveGhostGameTarget.h"

namespace KelvoGame::Bubble::Play {

namespace {
constexpr float kRestingSpeed = 0.1f;     // degrees per second; at or below it the wheel holds its angle
constexpr float kImpulsePerShot = 10.0f;  // degrees per second per unit of the shot's turning moment
}  // namespace

HexPoint WheelGameMode::GetPivotPoint() const {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    const LevelItemFullDefinition* definition = settings ? settings->levelDefinition.get() : nullptr;
    // With no settings or no level definition the pivot falls back to a default HexPoint.
    return definition ? GameUtil::OffsetPointToHexPoint(definition->pivotPoint) : HexPoint{};
}

void WheelGameMode::OnFirstEnable() {
    GameMode::OnFirstEnable();
    if (GameLevel* level = m_gameLevel.get()) level->m_roofCanBounce = true;
}

void WheelGameMode::OnGameStart(const Event::OnGameStartEvent& e) {
    GameMode::OnGameStart(e);
    if (PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance())
        settings->IsLevelCanScroll = false;
    if (const GameEnv* env = m_gameEnv()) m_rotaterRigidBody = env->m_rotationRigidBody();
    if (BaseGameTarget* target = _gameTarget.get()) target->SetupTarget();
    angularVelocity = 0.0f;
    if (engine::Rigidbody2D* body = m_rotaterRigidBody.get()) body->SetRotation(0.0f);
}

void WheelGameMode::OnBeforeLoadLevelData(const Event::OnBeforeLoadLevelDataEvent&) {
    if (GameLevel* level = m_gameLevel.get()) level->SetWheelPivot(GetPivotPoint());
}

void WheelGameMode::CreateGameTarget() {
    _gameTarget = GameTargetObject()->AddComponent<SaveGhostGameTarget>();
}

void WheelGameMode::OnApplyForceToLevel(BubbleEntity& bubble, engine::Vector2 velocity) {
    GameMode::OnApplyForceToLevel(bubble, velocity);
    const GameEnv* env = m_gameEnv();
    const engine::Transform* wheel = env ? env->m_rotationObjectTr() : nullptr;
    if (!wheel) return;
    const engine::Vector3 from = wheel->position();
    const engine::Vector3 to = RootPosition(bubble);
    // Normalized, so only the direction from the pivot counts, not the distance. With d = (1, 0) a
    // velocity of (0, 3) gives a moment of 3 and adds 30 degrees per second; a velocity of (3, 0)
    // points along d and adds nothing.
    const engine::Vector2 d = engine::Vector2{to.x - from.x, to.y - from.y}.normalized();
    // The shot's turning moment about the pivot: a shot aimed at the centre gives none.
    angularVelocity += kImpulsePerShot * (d.x * velocity.y - d.y * velocity.x);
}

void WheelGameMode::FixedUpdate() {
    GameMode::FixedUpdate();
    const GameState* state = m_gameState.get();
    // In other states the speed is neither damped nor used up, so a spin goes on from where it was
    // when Running returns.
    if (!state || state->m_state() != GameState::State::Running) return;
    if (std::fabs(angularVelocity) <= kRestingSpeed) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Dividing keeps the sign for any positive damping, where subtracting could overshoot zero.
    // With a step of 0.02 and damping 2 the divisor is 1.04: a speed of 30 drops to about 28.85,
    // and the body turns about 0.58 degrees in that step.
    angularVelocity *= 1.0f / (dt * angularDamping + 1.0f);
    if (engine::Rigidbody2D* body = m_rotaterRigidBody.get())
        body->MoveRotation(body->rotation() + dt * angularVelocity);
    m_onLevelRotationEvent.Raise();
}

}  // namespace KelvoGame::Bubble::Play
