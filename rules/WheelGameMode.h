#pragma once
#include "board/HexPoint.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "rules/GameMode.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The mode of the ghost levels: the board is a wheel about the level's pivot cell. Every shot that sticks
// gives it a spin; it turns with that speed, damped, and comes to rest once slower than 0.1 degrees a
// second. Shots bounce off the roof, and the board never scrolls.
class WheelGameMode : public GameMode {
public:
    float angularDamping = 2.0f;   // per second; scene setting
    float angularVelocity = 0.0f;  // degrees per second
    // After every physics step in which the wheel turned.
    engine::Event<> m_onLevelRotationEvent;

    GameModeType m_modeType() const override { return GameModeType::WHEEL; }
    HexPoint GetPivotPoint() const;

protected:
    void OnFirstEnable() override;
    void OnGameStart(const Event::OnGameStartEvent& e) override;
    void OnBeforeLoadLevelData(const Event::OnBeforeLoadLevelDataEvent& e) override;
    void CreateGameTarget() override;
    void OnApplyForceToLevel(BubbleEntity& bubble, engine::Vector2 velocity) override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> m_rotaterRigidBody;
};

}  // namespace KelvoGame::Bubble::Play
