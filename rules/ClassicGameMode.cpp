/*
 * Turns on board scrolling at game start and picks the goal component from the level's target
 * type. CreateGameTarget stores that component in _gameTarget; OnGameStart sets up whatever target
 * is there before it hands the event to GameMode.
 */
#include "rules/ClassicGameMode.h"

#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/CollectionGameTarget.h"
#include "goals/SaveAnimalGameTarget.h"

namespace KelvoGame::Bubble::Play {

void ClassicGameMode::OnGameStart(const Event::OnGameStartEvent& e) {
    if (PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance())
        settings->IsLevelCanScroll = true;
    if (BaseGameTarget* target = _gameTarget.get()) target->SetupTarget();
    GameMode::OnGameStart(e);
}

void ClassicGameMode::CreateGameTarget() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    const LevelItemFullDefinition* definition = settings ? settings->levelDefinition.get() : nullptr;
    // Missing settings or a missing definition count as None, so they end in the error branch and
    // _gameTarget is not assigned.
    const TargetType type = definition ? definition->m_targetType : TargetType::None;
    if (type == TargetType::Collection)
        _gameTarget = GameTargetObject()->AddComponent<CollectionGameTarget>();
    else if (type == TargetType::SaveAnimal)
        _gameTarget = GameTargetObject()->AddComponent<SaveAnimalGameTarget>();
    else
        engine::Log::Error("No target");
}

}  // namespace KelvoGame::Bubble::Play
