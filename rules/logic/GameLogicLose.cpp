#include "rules/logic/GameLogicLose.h"

#include "app/DoubleCoinHelper.h"
#include "app/Player.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/GameEnv.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/MainCharacter.h"
#include "rules/BubbleScoreManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kReturnDelay = 1.1f;  // seconds the lost board stays in view
constexpr float kLeaveDelay = 0.2f;   // after the lose popup, before the level select loads
constexpr float kAdAfterPopup = 0.5f;

using Page = SdkSupportNS::SdkSupportManager::PlcType;

SdkSupportNS::SdkSupportManager* Sdk() {
    return SdkSupportNS::SdkSupportManager::HasInstance() ? SdkSupportNS::SdkSupportManager::Instance()
                                                          : nullptr;
}

int PlayedLevel() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    return settings ? settings->m_levelName : 0;
}

bool IsActive(const engine::Component* component) {
    return component && component->gameObject()->activeSelf();
}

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
    co_yield engine::Wait::Seconds(kReturnDelay);
    co_yield ShowLosePopup();
    if (m_retryLevel && GamePlayUIManager::CanPlayAgain()) {
        m_startPopup = GamePlayUIManager::ShowStartPopup(PlayedLevel());
        co_yield engine::Wait::While([this] { return IsActive(m_startPopup.get()); });
        if (GameUI::UIStartGamePopup* start = m_startPopup.get(); start && start->m_isPlayButtonClick()) {
            PlayAgain(*start);
            co_return;
        }
    }
    co_yield LevelEnd::ReturnToLevelSelect(GameResultType::Lost, m_losePopup ? kLeaveDelay : 0.0f);
}

engine::Routine GameLogicLose::ShowLosePopup() {
    m_retryLevel = false;
    UI::UIPopup* popup = UI::UIManager::HasInstance()
                             ? UI::UIManager::Instance()->ShowPopup(UI::UIPopupNameType::Lose, false)
                             : nullptr;
    auto* lose = popup ? popup->GetComponent<GameUI::UILosePopup>() : nullptr;
    m_losePopup = lose;
    // A play scene without the popup goes back to the map at once.
    if (!lose) co_return;
    SdkSupportNS::SdkSupportManager* sdk = Sdk();
    const bool isNative = sdk && sdk->NeedShowNativeAd(Page::FAIL, false, true);
    const BubbleScoreManager* scores = CachedComponent<BubbleScoreManager>::Instance();
    lose->m_onButtonRetryClickEvent.Subscribe(this, &GameLogicLose::OnRetryClick);
    lose->UpdateWith(isNative, PlayedLevel(),
                     DoubleCoinHelper::GetFailRewardCoins(scores ? scores->m_score() : 0, false));
    co_yield engine::Wait::Seconds(kAdAfterPopup);
    if ((sdk = Sdk())) {
        sdk->ShowGameAd(1, Page::FAIL);
        if (!isNative) sdk->ShowBanner();
    }
    co_yield engine::Wait::While([this] { return IsActive(m_losePopup.get()); });
}

void GameLogicLose::OnRetryClick() {
    if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->HidePopup(UI::UIPopupNameType::Lose, false);
    if (Player::HasInstance()) Player::Instance()->ConsumeUnusedGameItems();
    m_retryLevel = true;
}

void GameLogicLose::PlayAgain(GameUI::UIStartGamePopup& start) {
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
        analytics->FailLevel(PlayedLevel());
    // Reported here, so leaving the app during the replay does not report this loss again.
    if (Player::HasInstance()) Player::Instance()->m_isPushedFinishLevel(true);
    GamePlayUIManager::PlayAgain(start);
}

void GameLogicLose::OnFinish(bool stopped) {
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().UnBlock(ShootLogic::Lose);
    BaseGameLogic::OnFinish(stopped);
}

}  // namespace KelvoGame::Bubble::Play
