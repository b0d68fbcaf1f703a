#pragma once
#include "engine/math/Vector3.h"
#include "goals/DropAreaManager.h"

namespace KelvoGame::Bubble::Play {

class BubbleShooterManager;

// The rescued kittens: each rescue sends one down from the freed bubble to a free point of the area
// beside the turret, where it sits for the rest of the level, the lower ones in front.
class RescueEntityManager : public DropAreaManager {
public:
    static constexpr int kMaxGadgetCount = 50;

    RescueEntityManager() { outerSize = 0.3f; }

    float baseZOrder = -5.0f;  // depth of a kitten at world height 0; lower ones come nearer

    void OnSpawnRescueEntity(engine::Vector3 fromPos, bool fromRandomPos);
    void OnDespawnGadget() { DespawnRandom(-1.0f); }
    // The point with its depth following its height.
    engine::Vector3 ReorderZAxisByPos(engine::Vector3 newPos) const {
        return {newPos.x, newPos.y, newPos.y + baseZOrder};
    }

private:
    int m_maxGadgetCount() const override { return kMaxGadgetCount; }
    std::optional<engine::Rect> MeasureRegion() override;
    void OnPlaceEntity(GadgetEntity& entity, engine::Vector3& restingPoint) override;
    void OnFirstEnable() override;
    void OnDestroy() override;

    engine::Ref<BubbleShooterManager> m_bubbleShooterManager;
};

}  // namespace KelvoGame::Bubble::Play
