#pragma once
#include <memory>

#include "app/BaseScene.h"
#include "app/GamPlaySettings.h"

namespace KelvoGame::Bubble {

// PLACEHOLDER until the play scene exists: the root of "GamePlayScene", holding the level it was asked
// to play and a way back to the level select.
class PlaceholderPlayScene : public BaseScene {
public:
    std::shared_ptr<GamPlaySettings> m_settings;  // null when the switch brought none

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::GamePlay; }
    engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings) override;
    // Back to the level select as a play left from the pause menu.
    void QuitToLevelSelect();
};

}  // namespace KelvoGame::Bubble
