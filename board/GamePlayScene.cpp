/*
 * Gives the play scene one access point to its parts and answers the hooks around its life. Awake
 * registers the instance and moves the game state to Initialize, the kernel hook subscribes to the
 * game start, SetupSceneAsync starts the game mode, and UnLoadSceneAsync handles unused items and
 * the object pools. The static getters look their object up at each call and may give null, so
 * their results need a check.
 */
#include "board/GamePlayScene.h"

#include "app/Player.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/BubbleManager.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble {

void GamePlayScene::Awake() {
    // OnDestroy need not clear this: the Ref reads as none once the scene is gone, and the next
    // scene's Awake replaces it.
    s_instance = this;
    _gameState = CachedComponent<GameState>::Instance();
    if (_gameState) _gameState->ChangeState(GameState::State::Initialize);
}

void GamePlayScene::OnKernelLoaded() {
    BaseScene::OnKernelLoaded();
    CurrentEventManager::Subscribe(this, &GamePlayScene::OnGameStart);
    m_subscribed = true;
}

void GamePlayScene::OnDestroy() {
    // The subscription is made in OnKernelLoaded, which a scene destroyed early may not have
    // reached.
    if (!m_subscribed) return;
    CurrentEventManager::Unsubscribe(this, &GamePlayScene::OnGameStart);
    m_subscribed = false;
}

void GamePlayScene::OnGameStart(const Play::Event::OnGameStartEvent&) {
    PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance();
    if (settings && analytics) analytics->EnterLevel(settings->m_levelName);
    // The play is counted even when settings or analytics are missing and no level entry is
    // reported.
    if (Player* player = Player::Instance()) player->IncreasePlayCount();
}

GameLevel* GamePlayScene::m_gameLevel() {
    return CachedComponent<GameLevel>::Instance();
}

BubbleManager* GamePlayScene::m_bubbleMananger() {
    return CachedComponent<BubbleManager>::Instance();
}

Play::GamePlayUIManager* GamePlayScene::m_guiManager() {
    return CachedComponent<Play::GamePlayUIManager>::Instance();
}

GameFactory* GamePlayScene::m_templateFactory() {
    return CachedComponent<GameFactory>::Instance();
}

GameEnv* GamePlayScene::m_gameEnv() {
    return CachedComponent<GameEnv>::Instance();
}

Play::GameMode* GamePlayScene::m_gameMode() {
    return CachedComponent<Play::GameMode>::Instance();
}

// The settings argument is unused, because the loader has already written the level into
// PlaySceneSettings and added the game mode that is looked up here. The routine ends as soon as
// StartGame returns, so its end does not mean that the level is on the board.
engine::Routine GamePlayScene::SetupSceneAsync(std::shared_ptr<SceneSettings>) {
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (Play::GameMode* mode = m_gameMode()) mode->StartGame();
    co_return;
}

engine::Routine GamePlayScene::UnLoadSceneAsync() {
    if (Player* player = Player::Instance()) player->ConsumeUnusedGameItems();
    GameUtil::DestroyAllRecycleObjectPool();
    co_return;
}

}  // namespace KelvoGame::Bubble
