#pragma once
#include "core/EntityBase.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A balloon that, once released, rises under its own lift and goes back to its pool high above.
class BalloonEntity : public EntityBase {
public:
    enum class Color { Blue = 0, Yellow = 1, Green = 2 };

    engine::Ref<engine::SpriteRenderer> _spriteRender;
    engine::Ref<engine::Rigidbody2D> _rigidBody2d;
    float m_despawnHeight = 10.0f;
    engine::Vector2 _constantForce;  // along its own axes, every physics step

    engine::Rigidbody2D* m_rigidBody2d() const { return _rigidBody2d.get(); }

    void SetColor(Color color);
    void ReleaseBalloon();
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void FixedUpdate() override;
    bool _released = false;
};

}  // namespace KelvoGame::Bubble::Play
