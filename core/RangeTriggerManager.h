#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::RangeTrigger {

class RangeTriggerClient;

// Tests its scene's trigger clients against the region a derived class reports, once a frame while
// m_enableTrigger is set.
class RangeTriggerManager : public engine::Behaviour {
public:
    bool m_enableTrigger = false;  // switched on by the scene once the region means something

    // In registration order; clients stay registered until they are destroyed.
    void AddTrigger(RangeTriggerClient* client);
    void RemoveTrigger(RangeTriggerClient* client);

    // The region shown now, as a box in the clients' coordinates.
    virtual engine::Bounds GetVisibleRange() = 0;
    // Asks for the region once, then passes each client whether its box for its current state overlaps
    // it (touching counts).
    virtual void UpdateTrigger();

protected:
    RangeTriggerManager() = default;

private:
    void Update() override;

    std::vector<engine::Ref<RangeTriggerClient>> m_triggers;
};

}  // namespace KelvoGame::RangeTrigger
