#pragma once
#include "engine/scene/Ref.h"
#include "ui/levelselect/LevelSelectUI.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace KelvoGame {
class MapScroller;
class ObjectEnabler;
}  // namespace KelvoGame

namespace KelvoGame::Bubble::LevelSelect {

class MapCharacter;
class MapEpisodeManager;

// The world-map style of the level select: the map scrolled to the last level played, the marker
// standing on it and walking to a level a win has opened; touches are held off while the screen
// opens.
class LevelWorldUIManager : public LevelSelectUI {
public:
    static constexpr float InputHoldTime = 0.5f;  // after the screen starts opening
    static constexpr float LockPunch = 0.15f;     // how far a locked icon shakes, map units

    engine::Ref<engine::Transform> m_uiRootTr;           // the screen's own UI; set by the scene
    engine::Ref<engine::GameObject> m_canvasLockObject;  // the input blocker; set by the scene
    engine::Ref<ObjectEnabler> m_inputEnabler;           // set by the scene

    engine::Routine SetupCoroutine() override;
    void OnLevelSceneQuit() override;
    engine::Routine ShowUICoroutine() override;
    // Scrolls the map so that the level stands a third of the view above its bottom edge.
    void FocusLevelNameInMap(int levelName);

private:
    void Start() override;
    void OnDestroy() override;
    void ShowLevelLocked(int levelName) override;

    engine::Ref<MapEpisodeManager> m_mapEpisodeManager;
    engine::Ref<MapCharacter> m_mapCharacter;
    engine::Ref<MapScroller> m_mapScroller;
};

}  // namespace KelvoGame::Bubble::LevelSelect
