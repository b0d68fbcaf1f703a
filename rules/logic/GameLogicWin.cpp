#include "rules/logic/GameLogicWin.h"

#include "app/audio/AudioManager.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BucketCollectorManager.h"
#include "presentation/BubbleFountain.h"
#include "presentation/MainCharacter.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kReturnDelay = 0.5f;    // seconds the settled board stays in view
constexpr float kFountainDelay = 0.5f;  // seconds before the remaining shots go up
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
        return env && env->m_effectRootTr() && env->m_effectRootTr()->childCount() > 0;
    });
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (shooter && shooter->GetBubbleQueueCount() >= 1) co_yield Fountain();
    co_yield engine::Wait::While([] {
        const GameEnv* env = CachedComponent<GameEnv>::Instance();
        return env && env->m_hangRootTr() && env->m_hangRootTr()->childCount() > 0;
    });
    engine::Log::Info("level won");
    LevelEnd::RecordResult(GameResultType::Win);
    co_yield LevelEnd::ReturnToLevelSelect(GameResultType::Win, kReturnDelay);
}

engine::Routine GameLogicWin::Fountain() {
    co_yield engine::Wait::Seconds(kFountainDelay);
    if (BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance())
        shooter->ResetAmmoProbabilityFromUsedColor();
    _handedOver = false;
    MainCharacter* character = CachedComponent<MainCharacter>::Instance();
    // Without a character nothing would ever hand the fountain over: it starts at once.
    if (character) {
        character->PlayShooterAnim(true, [self = engine::Ref<GameLogicWin>(this)] {
            if (self) self->OnFountainHandOver();
        });
        co_yield engine::Wait::Until([this] { return _handedOver; });
        character->PlayWinAnim();
    } else {
        OnFountainHandOver();
    }
    co_yield engine::Wait::NextFrame;
    co_yield engine::Wait::While([] {
        const BubbleFountain* fountain = CachedComponent<BubbleFountain>::Instance();
        return fountain && fountain->IsRunning();
    });
}

void GameLogicWin::OnFountainHandOver() {
    if (BubbleFountain* fountain = CachedComponent<BubbleFountain>::Instance()) fountain->StartFountain();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::sfx_bubble_shoot);
    _handedOver = true;
}

}  // namespace KelvoGame::Bubble::Play
