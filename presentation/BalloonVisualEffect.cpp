/*
 * Creates a blue, a green and a yellow balloon at one point and pushes them off to the left,
 * straight up and to the right. The Release routine first sets all of them up, then lets them go
 * in the same frame. The balloons despawn by themselves, so the effect can leave long before them.
 */
#include "presentation/BalloonVisualEffect.h"

#include "board/GameFactory.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/physics/Rigidbody2D.h"
#include "presentation/BalloonEntity.h"

namespace KelvoGame::Bubble::Play {

void BalloonVisualEffect::TriggerEffect() {
    StartRoutine(Release());
}

void BalloonVisualEffect::OnDespawn() {
    m_parent = nullptr;
    BubbleVisualEffect::OnDespawn();
}

engine::Routine BalloonVisualEffect::Release() {
    struct Launch {
        BalloonEntity::Color color;
        engine::Vector2 push;
    };
    // Each push has length 1, whatever its direction: (-2, 1) becomes about (-0.89, 0.45).
    const Launch launches[] = {{BalloonEntity::Color::Blue, engine::Vector2{-2.0f, 1.0f}.normalized()},
                               {BalloonEntity::Color::Green, {0.0f, 1.0f}},
                               {BalloonEntity::Color::Yellow, engine::Vector2{2.0f, 1.0f}.normalized()}};
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    BalloonEntity* balloons[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        balloons[i] = factory ? factory->CreateEntity<BalloonEntity>(TemplateName::Balloon) : nullptr;
        if (!balloons[i]) continue;
        balloons[i]->transform()->SetParent(m_parent.get(), true);
        // A world position, set after the parent, so the parent's own place does not shift the
        // balloon.
        balloons[i]->transform()->SetPosition({m_spawnPosition.x, m_spawnPosition.y, 0.0f});
        balloons[i]->SetColor(launches[i].color);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!balloons[i]) continue;
        // Release must come before the push, since an impulse does nothing to a body that is still
        // kinematic.
        balloons[i]->ReleaseBalloon();
        if (engine::Rigidbody2D* body = balloons[i]->m_rigidBody2d())
            body->AddRelativeForce(launches[i].push, engine::ForceMode2D::Impulse);
    }
    OnComplete();
    co_yield engine::Wait::Seconds(kDespawnDelay);
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
