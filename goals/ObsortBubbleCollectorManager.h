#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "goals/BaseBubbleCollectorManager.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BucketScoreEntity;
class ObsortToBlackhold;

// The black hole under the board: itself a trigger zone that hands whatever falls into it to its mover,
// which draws it along a curve into the hole, and scores each thing flat when it arrives, showing the
// labels at its label points in turn. It stays where the scene puts it, and so does the turret.
class ObsortBubbleCollectorManager : public BaseBubbleCollectorManager {
public:
    engine::Ref<BucketScoreEntity> m_scoreTemplate;
    engine::Ref<ObsortToBlackhold> m_obsorter;
    std::vector<engine::Ref<engine::Transform>> m_scoreSpawnPoint;  // where labels show, in turn

    void OnCollect(BubbleCollector* collector, ICollectable& collectable) override;
    bool IsUsePreLayout() const override { return true; }

    int m_spawnScorePointCount() const { return _spawnScorePointCount; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Obsort(ICollectable& collectable);
    void OnObsorted(ICollectable* collectable);

    int _spawnScorePointCount = 0;
    int m_lastPlayHitFrameCount = 0;
};

}  // namespace KelvoGame::Bubble::Play
