#include "scenes/LevelLauncher.h"

#include <memory>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble {

namespace {
constexpr float kFadeIn = 0.25f;
}  // namespace

void LevelLauncher::Frame() {
    if (m_launched) return;
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    if (!scenes || !levels || !scenes->CurrentScene() || scenes->IsInSceneTransition()) return;
    auto settings = std::make_shared<GamPlaySettings>();
    settings->m_levelName = m_levelName;
    // A level that does not exist goes on without a definition: the play scene says so and goes back.
    settings->m_levelDefinition = levels->LoadLevel(m_levelName);
    scenes->LoadScene(SceneInfo::Type::GamePlay, std::move(settings), kFadeIn);
    m_launched = true;
}

}  // namespace KelvoGame::Bubble
