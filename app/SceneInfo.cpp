/*
 * Turns a scene kind into the name under which the scene manager loads it; callers must test for
 * null first.
 */
#include "app/SceneInfo.h"

namespace KelvoGame::Bubble {

const char* SceneInfo::SceneTypeToName(Type type) {
    switch (type) {
        case Type::Level:
            return "LevelSceneGrid";
        case Type::GamePlay:
            return "GamePlayScene";
        case Type::MainMenu:
            return "MainMenuScene";
        case Type::None:
            break;
    }
    return nullptr;
}

}  // namespace KelvoGame::Bubble
