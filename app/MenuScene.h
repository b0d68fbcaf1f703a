#pragma once
#include "app/BaseScene.h"

namespace KelvoGame::Bubble {

// The root of the main menu.
class MenuScene : public BaseScene {
public:
    SceneInfo::Type SceneType() const override { return SceneInfo::Type::MainMenu; }
};

}  // namespace KelvoGame::Bubble
