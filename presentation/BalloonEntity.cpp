/*
 * Holds a balloon still until its release, then pushes it upward until it is high enough to
 * despawn. The _released flag and the body type change together: OnSpawn sets the held state,
 * ReleaseBalloon the free one, and FixedUpdate acts only in the latter.
 */
#include "presentation/BalloonEntity.h"

#include "core/PoolExtensions.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"

namespace KelvoGame::Bubble::Play {

void BalloonEntity::OnSpawn() {
    EntityBase::OnSpawn();
    _released = false;
    // A kinematic body ignores forces and gravity, so the balloon stays where its creator puts it.
    if (engine::Rigidbody2D* body = _rigidBody2d.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void BalloonEntity::OnDespawn() {
    if (engine::SpriteRenderer* sprite = _spriteRender.get()) sprite->SetSprite(nullptr);
    _released = false;
    EntityBase::OnDespawn();
}

void BalloonEntity::SetColor(Color color) {
    // Indexed by the Color enum's values, so the order must match Blue, Yellow, Green.
    static constexpr const char* kSprites[] = {"Sprites/BalloonBlue", "Sprites/BalloonYellow",
                                               "Sprites/BalloonGreen"};
    if (engine::SpriteRenderer* sprite = _spriteRender.get())
        sprite->SetSprite(engine::ImageResources::LoadSprite(kSprites[static_cast<int>(color)]));
}

void BalloonEntity::ReleaseBalloon() {
    if (engine::Rigidbody2D* body = _rigidBody2d.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    _released = true;
}

void BalloonEntity::FixedUpdate() {
    if (!_released) return;
    if (engine::Rigidbody2D* body = _rigidBody2d.get()) body->AddRelativeForce(_constantForce);
    if (m_cachedTr()->position().y > m_despawnHeight) PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
