/*
 * Keeps the settings a scene switch hands over, and on quitting builds those for the way back,
 * which tell the level select that this play was lost and left from the menu.
 */
#include "scenes/PlaceholderPlayScene.h"

#include "app/LevelSceneSettings.h"
#include "app/LoadingUIManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble {

engine::Routine PlaceholderPlayScene::SetupSceneAsync(std::shared_ptr<SceneSettings> settings) {
    // Settings of another type become null here, just like none at all; QuitToLevelSelect then
    // reports level 0.
    m_settings = std::dynamic_pointer_cast<GamPlaySettings>(settings);
    co_return;
}

void PlaceholderPlayScene::QuitToLevelSelect() {
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!scenes) return;
    auto back = std::make_shared<LevelSceneSettings>();
    back->m_isFromGamePlay = true;
    back->m_resultType = GameResultType::Lost;
    back->m_isQuitFromMenu = true;
    back->m_levelName = m_settings ? m_settings->m_levelName : 0;
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(0.25f, false);
    scenes->LoadScene(SceneInfo::Type::Level, std::move(back), 0.0f);
}

}  // namespace KelvoGame::Bubble
