#pragma once
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TemplatePool;
}

namespace KelvoGame::Bubble::LevelSelect {

class MapEpisode;
class MapLevelItem;
class UIMapLevelItem;

// The episodes of the world map with their level anchors: links the anchors to the levels and puts
// a pooled icon on each. Every tap on an icon is raised with its level; the screen decides what a tap
// on a locked level does.
class MapEpisodeManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<MapEpisode>> m_mapEpisodes;  // entry i is episode i + 1; set by the scene
    engine::Ref<UIMapLevelItem> m_levelIconTemplate;     // made from a template; set by the scene
    engine::Event<int> m_onLevelItemClickEvent;

    // Makes the icon pool and links every anchor to its episode.
    void SetupLevel();
    // Null for a level without an anchor.
    MapLevelItem* GetMapLevelItem(int levelName) const;
    void CreateUIForAllLevel();
    void CreateUIForLevel(MapLevelItem& levelItem);
    // Redraws the level's icon, making it first when it has none.
    void UpdateUIForLevel(int levelName);
    void RemoveUIForLevel(MapLevelItem& levelItem);

private:
    void OnDestroy() override;
    void OnLevelItemClick(UIMapLevelItem& ui);

    engine::Ref<engine::TemplatePool> m_levelIconTemplatePool;
};

}  // namespace KelvoGame::Bubble::LevelSelect
