#include "rules/logic/GameLogicStart.h"

#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "goals/DragonController.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

void GameLogicStart::OnStart() {
    m_gameMode = CachedComponent<GameMode>::Instance();
}

engine::Routine GameLogicStart::LogicCoroutine() {
    if (BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance())
        shooter->ShowShooter();
    // The wheel's body starts out of the simulation; from here on it turns and stops shots.
    if (GameEnv* env = CachedComponent<GameEnv>::Instance()) env->SetEnableCollision(true);
    // The walls ride on the same held body as the triggers: until here a shot would fly through them.
    if (EnvColliderManager* walls = EnvColliderManager::Instance()) walls->SetEnableCollision(true);
    GameEvent::SpawnGadget(engine::Vector3{}, true);
    GameEvent::SpawnGadget(engine::Vector3{}, true);
    if (GameMode* mode = m_gameMode.get(); mode && mode->m_modeType() == GameModeType::HIT) {
        if (DragonController* dragon = mode->GetComponent<DragonController>()) dragon->SpawnDragon();
    }
    co_return;
}

}  // namespace KelvoGame::Bubble::Play
