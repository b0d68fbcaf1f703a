#include "board/GamePlayScene.h"

#include "app/Player.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble {

void GamePlayScene::Awake() {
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
    if (!m_subscribed) return;
    CurrentEventManager::Unsubscribe(this, &GamePlayScene::OnGameStart);
    m_subscribed = false;
}

void GamePlayScene::OnGameStart(const Play::Event::OnGameStartEvent&) {
    PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance();
    if (settings && analytics) analytics->EnterLevel(settings->m_levelName);
    if (Player* player = Player::Instance()) player->IncreasePlayCount();
}

engine::Routine GamePlayScene::SetupSceneAsync(std::shared_ptr<SceneSettings>) {
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    co_return;
}

engine::Routine GamePlayScene::UnLoadSceneAsync() {
    if (Player* player = Player::Instance()) player->ConsumeUnusedGameItems();
    GameUtil::DestroyAllRecycleObjectPool();
    co_return;
}

}  // namespace KelvoGame::Bubble
