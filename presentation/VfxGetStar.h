#pragma once
#include "core/RecyclableObject.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Widget {
class StarProgressBarStar;
}  // namespace KelvoGame::Bubble::Widget

namespace KelvoGame::Bubble::Play {

// The star that flies from above the turret to a mark of the score bar the score has just reached, and
// lights the mark when it lands. It spins all the way; the spin ends with the flight.
class VfxGetStar : public RecyclableObject {
public:
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kSettleSeconds = 0.3f;

    engine::Vector2 m_targetPosition;  // world
    engine::Ref<Widget::StarProgressBarStar> m_targetStar;
    engine::Event<> m_onCompleteEvent;

    // Forgets the last flight's mark and listeners.
    void Init();
    void PlayAnim();
    void ReturnToPool();
    void OnDespawn() override;

private:
    void OnDestroy() override;
    void OnFlightComplete();
};

}  // namespace KelvoGame::Bubble::Play
