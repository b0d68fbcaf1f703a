#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::RangeTrigger {
class RangeTriggerClient;
}

namespace KelvoGame::Bubble::LevelSelect {

// The clouds over the part of the map whose levels are still to come: shown exactly while its range
// trigger says they are near the screen; without a trigger they stay as the scene placed them.
class TBCCloud : public engine::Behaviour {
public:
    engine::Ref<RangeTrigger::RangeTriggerClient> m_trigger;
    engine::Ref<engine::GameObject> m_cloudObject;

private:
    void Start() override;
    void OnDestroy() override;
    void OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger);
};

}  // namespace KelvoGame::Bubble::LevelSelect
