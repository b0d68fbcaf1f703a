#pragma once
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "presentation/BubbleVisualEffect.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// Three balloons let go from a point, drifting up and apart.
class BalloonVisualEffect : public BubbleVisualEffect {
public:
    static constexpr float kDespawnDelay = 0.5f;

    engine::Vector2 m_spawnPosition;
    engine::Ref<engine::Transform> m_parent;

    void TriggerEffect() override;
    void OnDespawn() override;

private:
    engine::Routine Release();
};

}  // namespace KelvoGame::Bubble::Play
