#pragma once
#include "engine/math/Bounds.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::RangeTrigger {

// Tells an object when it comes into or goes out of the region its scene's RangeTriggerManager shows.
// Two boxes keep it from flickering at the edge: it becomes visible when the first overlaps the region
// and hidden only once the second, usually the first with a margin, no longer does.
class RangeTriggerClient : public engine::Behaviour {
public:
    bool m_isVisible = false;               // the state last reported
    engine::Bounds m_visibleRangeBounds;    // set by the scene, in the region's coordinates
    engine::Bounds m_invisibleRangeBounds;  // set by the scene, in the region's coordinates
    engine::Event<RangeTriggerClient&> m_onRangeVisibilityEvent;  // raised on every change of m_isVisible

    void TriggerVisibilityEvent(bool isVisible);

private:
    // Registers with the scene's manager.
    void Start() override;
};

}  // namespace KelvoGame::RangeTrigger
