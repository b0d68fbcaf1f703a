#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// On a child of a falling body: when it reaches the line under the play area while not rising, the
// body stops falling.
class LevelBottomCollision : public engine::Behaviour {
public:
    static constexpr const char* kLevelBottomTag = "levelBottom";

    engine::Delegate<void(engine::Collider2D*)> onHitLevelBottom;

private:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void HitLevelBottom(engine::Collider2D* other);
};

}  // namespace KelvoGame::Bubble
