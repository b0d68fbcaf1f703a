#include "rules/logic/GameLogicLose.h"

#include "board/GameEnv.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BaseGameTarget.h"
#include "presentation/MainCharacter.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kReturnDelay = 1.1f;  // seconds the lost board stays in view

}  // namespace

void GameLogicLose::StartLogic(const Args* args) {
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().Block(ShootLogic::Lose);
    BaseGameLogic::StartLogic(args);
}

bool GameLogicLose::IsFromMenu() const {
    if (!m_args) return false;
    const auto from = m_args->find("from");
    return from != m_args->end() && from->second == "menu";
}

engine::Routine GameLogicLose::LogicCoroutine() {
    co_yield engine::Wait::NextFrame;
    co_yield engine::Wait::While([] {
        const GameEnv* env = CachedComponent<GameEnv>::Instance();
        return env && env->m_hangRootTr() && env->m_hangRootTr()->childCount() > 0;
    });
    engine::Log::Info("isFromMenu = ", IsFromMenu());
    // A goal that completed while the bubbles settled wins the level: the game mode settles that win
    // once this sequence has ended, so the loss is not declared as well.
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    const BaseGameTarget* target = mode ? mode->m_gameTarget() : nullptr;
    if (target && target->m_isTargetAcquired()) {
        engine::Log::Info("goal reached before the loss");
        co_return;
    }
    LevelEnd::RecordResult(GameResultType::Lost);
    if (GameState* state = CachedComponent<GameState>::Instance())
        state->ChangeResultType(GameResultType::Lost);
    engine::Log::Info("level lost");
    if (MainCharacter* character = CachedComponent<MainCharacter>::Instance()) character->PlayFailAnim();
    co_yield LevelEnd::ReturnToLevelSelect(GameResultType::Lost, kReturnDelay);
}

void GameLogicLose::OnFinish(bool stopped) {
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().UnBlock(ShootLogic::Lose);
    BaseGameLogic::OnFinish(stopped);
}

}  // namespace KelvoGame::Bubble::Play
