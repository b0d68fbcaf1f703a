#pragma once
#include "core/List.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "presentation/BubbleVisualEffect.h"

namespace KelvoGame::Bubble::Play {

class AwardEffectEntity;

// Extra shots flying as orbs from where they were won to the turret along a curve; each orb that
// lands is one more shot, unless someone listens for the orbs.
class AwardBubbleVisualEffect : public BubbleVisualEffect {
public:
    static constexpr float kDespawnDelay = 0.1f;
    static constexpr float kMinSideOffset = 1.5f;  // how far to the side the curve bends at least

    engine::Vector2 m_destinationPosition;
    engine::Vector2 m_spawnPosition;
    float m_spawnRadius = 0.3f;
    int m_awardCount = 0;
    engine::Event<AwardEffectEntity*> m_onAwardReachEvent;
    float _speed = 6.0f;  // world units per second
    float _speedVariant = 1.0f;
    bool m_enableDim = true;

    void TriggerEffect() override;
    void OnSpawn() override;
    virtual void OnAwardReachPos(AwardEffectEntity* award);
    // The middle point the orbs' curves pass through.
    engine::Vector3 MiddlePoint() const;
    int m_inFlight() const { return static_cast<int>(_awardEntityList.size()); }

protected:
    virtual engine::Routine Do();
    // The flight itself, to its completion and the return to the pool.
    engine::Routine Fly();

private:
    List<engine::Ref<AwardEffectEntity>> _awardEntityList;
};

}  // namespace KelvoGame::Bubble::Play
