#include "rules/logic/GameLogicWin.h"

#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BucketCollectorManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kReturnDelay = 0.5f;  // seconds the settled board stays in view
constexpr float kBucketValuesSeconds = 5.0f;

}  // namespace

void GameLogicWin::StartLogic(const Args* args) {
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().Block(ShootLogic::Win);
    BaseGameLogic::StartLogic(args);
}

engine::Routine GameLogicWin::LogicCoroutine() {
    co_yield engine::Wait::NextFrame;
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->FinishAllShootingBubble();
    // The buckets' values stay up while the last bubbles drop into them.
    if (auto* buckets =
            dynamic_cast<BucketCollectorManager*>(CachedComponent<BaseBubbleCollectorManager>::Instance()))
        buckets->ShowScoreIndicator(kBucketValuesSeconds, true);
    co_yield engine::Wait::While([this] {
        GameLevel* level = m_gameLevel.get();
        return level && !level->m_gameContext().m_shootingBubbleList.empty();
    });
    co_yield engine::Wait::While([] {
        const GameEnv* env = CachedComponent<GameEnv>::Instance();
        return env && env->m_hangRootTr() && env->m_hangRootTr()->childCount() > 0;
    });
    engine::Log::Info("level won");
    LevelEnd::RecordResult(GameResultType::Win);
    co_yield LevelEnd::ReturnToLevelSelect(GameResultType::Win, kReturnDelay);
}

}  // namespace KelvoGame::Bubble::Play
