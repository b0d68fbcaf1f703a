#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::RangeTrigger {
class RangeTriggerClient;
}
namespace KelvoGame::Bubble {
struct EpisodeInfo;
}

namespace KelvoGame::Bubble::LevelSelect {

class MapLevelItem;

// One episode's stretch of the world map with its level anchors, in level order from the episode's
// first level. Its object is active exactly while its range trigger says it is near the screen; it
// counts as near until the first test.
class MapEpisode : public engine::Behaviour {
public:
    std::vector<engine::Ref<MapLevelItem>> m_levelItems;  // set by the scene
    int m_episodeName = 0;
    engine::Bounds m_bounds;  // the episode's area on the map

    EpisodeInfo* m_episodeInfo() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger);

    engine::Ref<RangeTrigger::RangeTriggerClient> m_trigger;
};

}  // namespace KelvoGame::Bubble::LevelSelect
