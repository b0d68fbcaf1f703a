/*
 * Looks up the body once at start, then passes the flag on only in frames where the two differ.
 */
#include "board/PhysicsSimlateToggle.h"

namespace KelvoGame::Bubble {

void PhysicsSimlateToggle::Start() {
    physicsBody = GetComponent<engine::Rigidbody2D>();
}

void PhysicsSimlateToggle::Update() {
    if (physicsBody && physicsBody->simulated() != simulate) physicsBody->SetSimulated(simulate);
}

}  // namespace KelvoGame::Bubble
