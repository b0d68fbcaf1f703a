/*
 * Prepares a dragon level: the controller is added when the mode is first enabled, and the game
 * start allows scrolling, sets up the target and widens the finder's search. OnFirstEnable and
 * OnGameStart run the base step before their own. CreateGameTarget only fills _gameTarget, whose
 * setup waits for OnGameStart.
 */
#include "rules/HitGameMode.h"

#include "board/BubbleFinder.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "goals/DragonController.h"
#include "goals/HitGameTarget.h"

namespace KelvoGame::Bubble::Play {

void HitGameMode::OnFirstEnable() {
    GameMode::OnFirstEnable();
    gameObject()->AddComponent<DragonController>();
}

void HitGameMode::OnGameStart(const Event::OnGameStartEvent& e) {
    GameMode::OnGameStart(e);
    if (PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance())
        settings->IsLevelCanScroll = true;
    if (BaseGameTarget* target = _gameTarget.get()) target->SetupTarget();
    SetupSearchPoint();
}

void HitGameMode::CreateGameTarget() {
    _gameTarget = GameTargetObject()->AddComponent<HitGameTarget>();
}

void HitGameMode::SetupSearchPoint() {
    if (BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance()) finder->m_searchTopOffset = 10;
}

}  // namespace KelvoGame::Bubble::Play
