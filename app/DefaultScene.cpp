/*
 * Opens the main menu through the scene manager when a message asks for it, and logs an error when
 * there is no manager.
 */
#include "app/DefaultScene.h"

#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void DefaultScene::ShowDefaultScene() {
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!scenes) {
        engine::Log::Error("DefaultScene: no scene manager; the main menu cannot be opened");
        return;
    }
    scenes->LoadScene(SceneInfo::Type::MainMenu, nullptr, 0.25f);
}

const engine::MessageTable* DefaultScene::messageTable() const {
    // The text must match what GameApp broadcasts at the end of its start-up, or the menu never
    // opens.
    static const engine::MessageTable table{{{"ShowDefaultScene", &DefaultScene::ShowDefaultScene}}};
    return &table;
}

}  // namespace KelvoGame::Bubble
