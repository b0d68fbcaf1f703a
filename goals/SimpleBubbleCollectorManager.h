#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "goals/BaseBubbleCollectorManager.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The plain collector: itself one trigger zone under the board that takes whatever falls into it where
// it enters, for a flat score each.
class SimpleBubbleCollectorManager : public BaseBubbleCollectorManager {
public:
    static constexpr int kCollectScore = 300;

    void OnCollect(BubbleCollector* collector, ICollectable& collectable) override;

    // Only a body on its way down is taken: one bounced upward passes and is taken when it comes back,
    // or, when it turns down again inside the zone, as soon as it does.
    static bool IsDropping(const engine::Rigidbody2D* body);

private:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void FixedUpdate() override;
    void Take(ICollectable& collectable);

    int m_lastPlayHitFrameCount = 0;
    // What came in on its way up and is still inside: without a watch, one that turns and falls out
    // through the zone's bottom would never be caught.
    std::vector<engine::Ref<engine::Collider2D>> m_risingInside;
};

}  // namespace KelvoGame::Bubble::Play
