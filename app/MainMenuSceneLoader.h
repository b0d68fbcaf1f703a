#pragma once
#include "app/SceneLoader.h"

namespace KelvoGame::Bubble {

// Brings the main menu in and out: its root's own set-up and unload.
class MainMenuSceneLoader : public SceneLoader {
public:
    SceneInfo::Type type() const override { return SceneInfo::Type::MainMenu; }
    engine::Routine OnUnLoadScene(engine::Ref<BaseScene> scene) override;
    engine::Routine OnLoadScene(engine::Ref<BaseScene> scene,
                                std::shared_ptr<SceneSettings> settings) override;
};

}  // namespace KelvoGame::Bubble
