#include "scenes/LevelLauncher.h"

#include <memory>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"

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
    m_launched = true;
    // A level that does not exist or is refused has said why once; the game stays where it is.
    settings->m_levelDefinition = levels->LoadLevel(m_levelName);
    if (!settings->m_levelDefinition) {
        engine::Log::Error("level ", m_levelName, " cannot be played");
        return;
    }
    scenes->LoadScene(SceneInfo::Type::GamePlay, std::move(settings), kFadeIn);
}

}  // namespace KelvoGame::Bubble
