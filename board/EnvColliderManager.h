#pragma once
#include "board/GameModeType.h"
#include "board/WallEntity.h"
#include "core/event/play/OnLevelLoadedEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class GameLevel;

// The walls a shot bounces off and the lines that catch the wheel's bubbles, placed around the play
// area at every level load. The triggers ride on this object's body, kept out of the simulation until
// the start sequence lets them collide.
class EnvColliderManager : public engine::Behaviour {
public:
    static constexpr const char* kWallTag = "Wall";
    static constexpr int kWallCount = 3;
    static constexpr float kWallHalfLength = 50.0f;  // the side walls reach far past any board

    engine::Ref<engine::EdgeCollider2D> leftTrigger;  // set by the play scene, as are the others
    engine::Ref<engine::EdgeCollider2D> rightTrigger;
    engine::Ref<engine::EdgeCollider2D> topTrigger;
    engine::Ref<engine::EdgeCollider2D> bottomTrigger;
    engine::Ref<WallEntity> leftWall;
    engine::Ref<WallEntity> rightWall;
    engine::Ref<WallEntity> topWall;
    engine::Ref<engine::EdgeCollider2D> levelBottomTrigger;
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<engine::Rigidbody2D> m_physicsBody;

    // The one made last.
    static EnvColliderManager* Instance() { return s_instance.get(); }

    bool enableCollision() const { return m_physicsBody && m_physicsBody->simulated(); }
    void SetEnableCollision(bool enable);

    // Places the walls and the triggers around the board root's play area; the triggers are live only
    // in the wheel mode. Publishes OnEnvColliderSetupEvent. A scene without exactly three walls is
    // refused with an error, a board without a play area with a warning.
    void SetupCollider(GameModeType modeType);
    // An attached, shown bubble that reaches a trigger is told it touched a wall.
    void DoCheckTrigger(engine::Collider2D* other);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnLevelLoaded(const Play::Event::OnLevelLoadedEvent& e);

    static inline engine::Ref<EnvColliderManager> s_instance;
    bool m_subscribed = false;
};

}  // namespace KelvoGame::Bubble
