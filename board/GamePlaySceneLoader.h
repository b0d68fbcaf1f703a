#pragma once
#include <memory>

#include "app/GamPlaySettings.h"
#include "app/SceneLoader.h"
#include "board/LevelItemFullDefinition.h"
#include "board/TargetType.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::Play {
class GameMode;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

class GamePlayScene;

// Sets up the play scene for the level it is asked to play: the level's definition, the game mode of
// its goal, the scene's services, then the scene's own set-up. A set-up that cannot go on says why
// and takes the player back to the level select.
class GamePlaySceneLoader : public SceneLoader {
public:
    SceneInfo::Type type() const override { return SceneInfo::Type::GamePlay; }
    engine::Routine OnLoadScene(engine::Ref<BaseScene> scene,
                                std::shared_ptr<SceneSettings> settings) override;
    engine::Routine OnUnLoadScene(engine::Ref<BaseScene> scene) override;
    engine::Routine LoadScene(engine::Ref<GamePlayScene> scene, std::shared_ptr<GamPlaySettings> settings);

    // Adds the mode chosen by the goal to `bubbleRoot`; none for a goal without a mode.
    static Play::GameMode* SetupGameMode(engine::GameObject& bubbleRoot, TargetType targetType);
    // The settings' definition when it is that of the level asked for; otherwise the level is read
    // anew (none when there is no such level).
    static std::shared_ptr<LevelItemFullDefinition> LoadLevelDataFromSettings(
        int levelName, std::shared_ptr<LevelItemFullDefinition> definition);

private:
    // Logs why and asks for the level select, so that the player is not left under the overlay.
    void FailSetup(const char* error, int levelName);
};

}  // namespace KelvoGame::Bubble
