#pragma once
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

    // Only a body on its way down is taken: one bounced upward passes and is taken when it comes back.
    static bool IsDropping(const engine::Rigidbody2D* body);

private:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    int m_lastPlayHitFrameCount = 0;
};

}  // namespace KelvoGame::Bubble::Play
