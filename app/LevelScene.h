#pragma once
#include <memory>

#include "app/BaseScene.h"
#include "app/LevelSceneSettings.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::LevelSelect {
class LevelGame;
}

namespace KelvoGame::Bubble {

// The root of the level select: it hands every phase of the scene to the level-select controller.
class LevelScene : public BaseScene {
public:
    // The level-select root while that scene is loaded; set by each new one, not cleared after.
    static inline engine::Ref<LevelScene> Instance;

    // The settings of this visit; null when it came with none (or with a record of another kind).
    std::shared_ptr<LevelSceneSettings> m_sceneSetting;
    engine::Ref<LevelSelect::LevelGame> levelGame;  // set by the scene

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::Level; }
    engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings) override;
    engine::Routine UnLoadSceneAsync() override;
    // The controller opens the screen, which takes the loading overlay away itself.
    void OnSceneReady() override;

private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble
