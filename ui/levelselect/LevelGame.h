#pragma once
#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class LevelSceneSettings;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::LevelSelect {

class LevelSelectUI;

// The level select's controller beside its screen: the scene root hands it the settings the scene
// came with and runs its set-up, ready and unload sequences.
class LevelGame : public engine::Behaviour {
public:
    // Null when the scene was entered from the main menu.
    std::shared_ptr<LevelSceneSettings> m_sceneSetting;

    LevelSelectUI* m_levelSceneUI() const { return _levelSceneUI.get(); }

    // Stores the settings and runs the screen's set-up.
    engine::Routine StartLevelSceneCoroutine(std::shared_ptr<LevelSceneSettings> sceneSettings);
    // Prepares the map when there is one, switches its range triggers on, then opens the screen.
    engine::Routine SetupCoroutine();
    engine::Routine FinishLevelSceneCoroutine();

private:
    void Start() override;
    LevelSelectUI* FindUI();

    engine::Ref<LevelSelectUI> _levelSceneUI;
};

}  // namespace KelvoGame::Bubble::LevelSelect
