#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "presentation/BubbleVisualEffect.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A lightning strike across the board from a point: a flash there, the board dimmed, a bolt from the
// nearer side wall and its thunder sweeping across.
class LightningVisualEffect : public BubbleVisualEffect {
public:
    static constexpr float kDespawnDelay = 0.5f;
    static constexpr float kSoundSweep = 8.0f;      // units the thunder travels across
    static constexpr float kSoundSweepTime = 0.5f;  // seconds

    engine::Vector2 m_targetPosition;
    engine::Vector2 m_fromPosition;
    engine::Ref<engine::GameObject> m_originatorObject;  // where it strikes from, read at the trigger
    engine::Vector3 m_originatorPosition;                // used without an originator object

    void TriggerEffect() override;
    void OnSpawn() override;

private:
    engine::Routine Strike();
};

}  // namespace KelvoGame::Bubble::Play
