/*
 * Switches the physics of the rotating board, doing nothing when the scene has no such body.
 */
#include "board/GameEnv.h"

namespace KelvoGame::Bubble {

void GameEnv::SetupLevelPhysicsBody() {
    engine::Rigidbody2D* body = m_rotationRigidBody();
    if (!body) return;
    body->SetSimulated(false);
    // Kinematic, so gravity and contacts don't move the board; only code does.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

bool GameEnv::EnableCollision() const {
    const engine::Rigidbody2D* body = m_rotationRigidBody();
    return body && body->simulated();
}

void GameEnv::SetEnableCollision(bool enable) {
    if (engine::Rigidbody2D* body = m_rotationRigidBody()) body->SetSimulated(enable);
}

}  // namespace KelvoGame::Bubble
