/*
 * Creates the canvas object and the screen manager, and stores the canvas in both the manager and
 * the scene. The canvas is left plain here; BuildPlayHud sets its render mode, scaling and
 * contents.
 */
#include "scenes/play/PlayScreen.h"

#include "board/GamePlayScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/GamePlayDebug.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble {

void BuildPlayScreen(engine::Transform* root, GamePlayScene& scene) {
    engine::GameObject* canvasRoot = engine::GameObject::Create<engine::RectTransform>("Canvas", root);
    auto* canvas = canvasRoot->AddComponent<engine::Canvas>();
    auto* screen =
        engine::GameObject::Create("GamePlayUIManager", root)->AddComponent<Play::GamePlayUIManager>();
    screen->_canvas = canvas;
    // BuildPlayHud gets the canvas through the scene and gives up if it is null.
    scene._canvasRoot = canvasRoot;
    // The developer's overlay of the play state, hidden until its key.
    engine::GameObject::Create("GamePlayDebug", root)->AddComponent<Play::GamePlayDebug>();
}

}  // namespace KelvoGame::Bubble
