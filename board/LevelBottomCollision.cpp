/*
 * Funnels trigger and solid contacts into one handler, which filters them by tag, by the parent's
 * body and by its vertical velocity before it stops that body.
 */
#include "board/LevelBottomCollision.h"

#include "engine/math/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace KelvoGame::Bubble {

void LevelBottomCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    HitLevelBottom(other);
}

void LevelBottomCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    HitLevelBottom(collision.collider());
}

void LevelBottomCollision::HitLevelBottom(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kLevelBottomTag)) return;
    engine::Transform* parent = transform()->parent();
    engine::Rigidbody2D* body = parent ? parent->GetComponent<engine::Rigidbody2D>() : nullptr;
    // Zero counts as not rising: vertical speeds 0 and -3 go on, 2 is ignored.
    if (!body || engine::Vector2::Dot(body->velocity(), engine::Vector2::up()) > 0.0f) return;
    if (onHitLevelBottom) onHitLevelBottom(other);
    // Comes after the delegate, so listeners run before the switch.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

}  // namespace KelvoGame::Bubble
