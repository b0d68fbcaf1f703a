/*
 * Gives placed entities two shared helpers, one that kicks slow bubbles off them during contact
 * and one that ends their use by pooling them or switching them off.
 */
#include "goals/GadgetEntity.h"

#include "board/BubbleLayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "goals/DropAreaManager.h"
#include "goals/GadgetPool.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kSlowSpeedSquared = 4.0f;  // under 2 units per second
constexpr float kPushImpulse = 5.0f;

}  // namespace

void GadgetEntity::TryPushObject(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    engine::Rigidbody2D* body = collision.rigidbody();
    if (!other || !body || other->gameObject()->layer() != BubbleLayer::HangLayerIndex) return;
    // Both sides are squared: a speed of 1.9 gives 3.61 and is kicked, while 2 gives 4 and is left
    // alone.
    if (body->velocity().sqrMagnitude() >= kSlowSpeedSquared) return;
    // The integer range leaves out its upper bound, so x is -1 or 0 and the impulse is (-5, 5) or
    // (0, 5).
    const float x = static_cast<float>(engine::Random::Range(-1, 1));
    body->AddForce(engine::Vector2{x, 1.0f} * kPushImpulse, engine::ForceMode2D::Impulse);
}

void GadgetEntity::PutIntoPoolOf(DropAreaManager* manager) {
    if (GadgetPool* pool = manager ? manager->m_pool.get() : nullptr)
        pool->Put(this);
    else
        gameObject()->SetActive(false);
}

}  // namespace KelvoGame::Bubble::Play
