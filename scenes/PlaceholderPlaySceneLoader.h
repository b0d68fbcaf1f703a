#pragma once
#include "app/SceneLoader.h"

namespace KelvoGame::Bubble {

// PLACEHOLDER loader of the play scene, beside the others on the loader holder.
class PlaceholderPlaySceneLoader : public SceneLoader {
public:
    SceneInfo::Type type() const override { return SceneInfo::Type::GamePlay; }
    engine::Routine OnLoadScene(engine::Ref<BaseScene> scene,
                                std::shared_ptr<SceneSettings> settings) override;
};

}  // namespace KelvoGame::Bubble
