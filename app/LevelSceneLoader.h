#pragma once
#include "app/MainMenuSceneLoader.h"

namespace KelvoGame::Bubble {

// Brings the level select in and out; before its root's set-up it sets up the scene's services.
class LevelSceneLoader : public MainMenuSceneLoader {
public:
    SceneInfo::Type type() const override { return SceneInfo::Type::Level; }
    engine::Routine OnLoadScene(engine::Ref<BaseScene> scene,
                                std::shared_ptr<SceneSettings> settings) override;
};

}  // namespace KelvoGame::Bubble
