#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
struct LevelItemInfo;
}

namespace KelvoGame::Bubble::LevelSelect {

class MapEpisode;
class UIMapLevelItem;

// Where one level stands on the world map, placed by the scene; the level's icon is put on it.
class MapLevelItem : public engine::Behaviour {
public:
    int m_levelName = 0;
    engine::Ref<MapEpisode> m_mapEpisode;  // set by the episode manager
    engine::Ref<UIMapLevelItem> m_ui;      // the icon standing on it, or null

    // The level's header entry and saved status; null for a level the header does not have.
    LevelItemInfo* m_levelItemInfo() const;
    engine::Transform* m_cacheTr() const { return transform(); }
};

}  // namespace KelvoGame::Bubble::LevelSelect
