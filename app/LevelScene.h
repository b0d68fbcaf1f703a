#pragma once
#include <memory>

#include "app/BaseScene.h"
#include "app/LevelSceneSettings.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The root of the level select.
class LevelScene : public BaseScene {
public:
    // The level-select root while that scene is loaded; set by each new one, not cleared after.
    static inline engine::Ref<LevelScene> Instance;

    // The settings of this visit; null when it came with none (or with a record of another kind).
    std::shared_ptr<LevelSceneSettings> m_sceneSetting;

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::Level; }
    engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings) override;
    // The level list opens; opening it takes the loading overlay away at once.
    void OnSceneReady() override;
    bool IsReady() const { return m_isReady; }

private:
    void Awake() override;

    bool m_isReady = false;
};

}  // namespace KelvoGame::Bubble
