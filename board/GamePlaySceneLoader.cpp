/*
 * Brings a play scene up and takes it down. Set-up runs in a strict order: settle the level
 * number, get its definition, add the game mode that fits its goal, set up the services, announce
 * the loaded game and start the mode. Each step uses what the earlier ones stored in
 * PlaySceneSettings or on the scene. A failure before the first wait goes through FailSetup, which
 * asks for the level scene instead; after a wait, a scene that has gone simply ends the routine.
 */
#include "board/GamePlaySceneLoader.h"

#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/SceneManager.h"
#include "board/GameEnv.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "core/BaseGameService.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameLoadedEvent.h"
#include "engine/runtime/Log.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/ClassicGameMode.h"
#include "rules/HitGameMode.h"
#include "rules/WheelGameMode.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble {

namespace {

// Each instance has the same function type, returning the base pointer, which lets one table hold
// the creators of different modes.
template <typename TMode>
Play::GameMode* AddGameMode(engine::GameObject& bubbleRoot) {
    return bubbleRoot.AddComponent<TMode>();
}

struct GameModeEntry {
    TargetType targetType;
    Play::GameMode* (*create)(engine::GameObject& bubbleRoot);
};

// A goal's game mode.
constexpr GameModeEntry kGameModes[] = {
    {TargetType::SaveAnimal, AddGameMode<Play::ClassicGameMode>},
    {TargetType::Collection, AddGameMode<Play::ClassicGameMode>},
    {TargetType::DestroyDevil, AddGameMode<Play::HitGameMode>},
    {TargetType::SaveGhost, AddGameMode<Play::WheelGameMode>},
};

}  // namespace

// A goal without a table entry gives null, which LoadScene treats as a failed set-up.
Play::GameMode* GamePlaySceneLoader::SetupGameMode(engine::GameObject& bubbleRoot, TargetType targetType) {
    for (const GameModeEntry& entry : kGameModes)
        if (entry.targetType == targetType) return entry.create(bubbleRoot);
    return nullptr;
}

std::shared_ptr<LevelItemFullDefinition> GamePlaySceneLoader::LoadLevelDataFromSettings(
    int levelName, std::shared_ptr<LevelItemFullDefinition> definition) {
    // A definition already held is reused when its number matches: holding level 12 and asking for
    // 12 loads nothing, while asking for 13 goes to the level manager.
    if (definition && definition->m_levelName == levelName) return definition;
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->LoadLevel(levelName) : nullptr;
}

engine::Routine GamePlaySceneLoader::OnLoadScene(engine::Ref<BaseScene> scene,
                                                 std::shared_ptr<SceneSettings> settings) {
    auto playSettings = std::dynamic_pointer_cast<GamPlaySettings>(settings);
    // Null settings are accepted and lead to the stored or default level. Settings of another type
    // are logged, then handled as null.
    if (settings && !playSettings) engine::Log::Error("error settings");
    engine::Ref<GamePlayScene> playScene = dynamic_cast<GamePlayScene*>(scene.get());
    if (playScene) co_yield StartRoutine(LoadScene(playScene, std::move(playSettings)));
}

engine::Routine GamePlaySceneLoader::OnUnLoadScene(engine::Ref<BaseScene> scene) {
    if (!scene) co_return;
    co_yield StartRoutine(scene->UnLoadSceneAsync());
    // The scene may have been destroyed while its unload routine ran, so the Ref is tested again.
    if (scene) scene->OnFinishUnLoadScene();
}

engine::Routine GamePlaySceneLoader::LoadScene(engine::Ref<GamePlayScene> scene,
                                               std::shared_ptr<GamPlaySettings> settings) {
    PlaySceneSettings* play = CachedComponent<PlaySceneSettings>::Instance();
    // The scene passed in must be the very one a search by type finds; otherwise the set-up would
    // work on one scene while lookups by type reach another.
    if (!scene || !play || engine::Object::FindObjectOfType<GamePlayScene>() != scene.get()) {
        FailSetup("Scene is not pair!!", settings ? settings->m_levelName : 0);
        co_return;
    }
    play->UpdateFromSceneSettings(settings.get());
    // The number is settled before the definition is fetched, because the fetch goes by it; 0
    // stands for no level given.
    if (play->m_levelName == 0) play->m_levelName = scene->defaultLevelIndexForTest;
    play->m_isFromLevelScene = settings != nullptr;
    play->levelDefinition = LoadLevelDataFromSettings(play->m_levelName, play->levelDefinition);
    if (!play->levelDefinition) {
        FailSetup("cannot get level definition", play->m_levelName);
        co_return;
    }
    GameEnv* env = CachedComponent<GameEnv>::Instance();
    engine::Transform* objectRoot = env ? env->m_objectRootTr() : nullptr;
    // The mode is chosen by the definition's goal and has to be on the object root before
    // SetupSceneAsync looks it up to start the game.
    if (!objectRoot || !SetupGameMode(*objectRoot->gameObject(), play->levelDefinition->m_targetType)) {
        FailSetup("error to setup game mode", play->m_levelName);
        co_return;
    }
    // A frame passes here, so the scene is checked again before it is used.
    co_yield engine::Wait::NextFrame;
    if (!scene) co_return;

    env->SetupLevelPhysicsBody();
    // The popup manager owns the UI camera.
    if (auto* screen = CachedComponent<Play::GamePlayUIManager>::Instance()) {
        const UI::UIManager* popups = CachedComponent<UI::UIManager>::Instance();
        screen->Init(popups ? popups->m_UICamera() : nullptr, scene->mainCamera());
    }
    co_yield StartRoutine(SetupGameService(
        scene.get(), scene->GetComponentsInChildren<BaseGameService>(/*includeInactive=*/false)));
    if (!scene) co_return;

    // These steps come after the services are set up and before the game mode starts.
    // GamePlayBackground drops a waiting layout when it takes the loaded event, so the event has
    // to precede the start sequence that lays out the screen.
    scene->BroadcastMessage("OnGameSetup");
    scene->Publish(Play::Event::OnGameLoadedEvent{});
    if (GameState* state = scene->m_gameState()) state->SetGameIsLoadedSuccessful(true);
    co_yield StartRoutine(scene->SetupSceneAsync(settings));
    if (scene) scene->OnFinishSetupScene(settings);
}

// Callers must end their routine after this, since it only logs and requests the scene change. The
// level number travels along for the level scene and is 0 when no settings were given; without a
// scene manager only the error is logged.
void GamePlaySceneLoader::FailSetup(const char* error, int levelName) {
    engine::Log::Error(error);
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!scenes) return;
    auto back = std::make_shared<LevelSceneSettings>();
    back->m_isFromGamePlay = true;
    back->m_levelName = levelName;
    scenes->LoadScene(SceneInfo::Type::Level, std::move(back));
}

}  // namespace KelvoGame::Bubble
