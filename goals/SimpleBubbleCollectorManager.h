#pragma once
#include "engine/scene/Ref.h"
#include "goals/BaseBubbleCollectorManager.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BucketScoreEntity;

// The plain collector: itself one trigger zone under the board that takes whatever falls into it where
// it enters, for a flat score each, shown on a label where the thing was caught.
class SimpleBubbleCollectorManager : public BaseBubbleCollectorManager {
public:
    static constexpr int kCollectScore = 300;

    engine::Ref<BucketScoreEntity> m_scoreTemplate;

    void OnCollect(BubbleCollector* collector, ICollectable& collectable) override;

    // Only a body on its way down is taken: one bounced upward passes and is taken when it comes back.
    static bool IsDropping(const engine::Rigidbody2D* body);
    // A flat-score label from the template's pool at `where`, over the falling things.
    static void ShowCollectScore(BucketScoreEntity* scoreTemplate, engine::Vector3 where);

protected:
    void Awake() override;

private:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Takes it, with its sound, points and label, when it lets itself be taken.
    void Catch(ICollectable& collectable);

    int m_lastPlayHitFrameCount = 0;
};

}  // namespace KelvoGame::Bubble::Play
