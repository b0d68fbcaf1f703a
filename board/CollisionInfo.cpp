/*
 * Clears the stored contact data and throws the object's body by an impulse.
 */
#include "board/CollisionInfo.h"

#include "engine/physics/Rigidbody2D.h"

namespace KelvoGame::Bubble {

void CollisionInfo::reset() {
    hitTarget = nullptr;
    relativeVelocity = {};
    contactPoint = {};
}

void CollisionInfo::shootBubble(engine::Vector2 velocity) {
    // Stored before the body check, so the value is kept even when nothing is thrown.
    originalVeclotiy = velocity;
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->SetSimulated(true);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->AddForce(velocity, engine::ForceMode2D::Impulse);
}

}  // namespace KelvoGame::Bubble
