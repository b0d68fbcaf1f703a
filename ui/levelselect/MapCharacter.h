#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {
class MapContent;
}

namespace KelvoGame::Bubble::LevelSelect {

class MapEpisodeManager;
class MapLevelItem;
class UIMapCharacter;

// The marker on the world map: it stands on the last level played and walks to a newly opened one.
class MapCharacter : public engine::Behaviour {
public:
    static constexpr float WalkSpeed = 1.0f;  // map units a second

    engine::Ref<UIMapCharacter> m_uiCharacter;  // a child of the map content, set by the scene
    engine::Ref<MapLevelItem> m_currentLevelItem;

    bool m_isMoving() const { return _isMoving; }

    // Shows the marker and puts it on the level at once.
    void SpawnCharacterAt(int levelName);
    void MoveCharacterToLevel(int levelName, bool instant);

private:
    void Start() override;
    void FindReferences();

    engine::Ref<MapEpisodeManager> m_episodeManager;
    engine::Ref<MapContent> m_mapContent;
    bool _isMoving = false;
};

}  // namespace KelvoGame::Bubble::LevelSelect
