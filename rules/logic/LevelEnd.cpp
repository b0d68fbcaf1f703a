#include "rules/logic/LevelEnd.h"

#include <memory>

#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/event/play/OnGameExitEvent.h"
#include "rules/BubbleScoreManager.h"

namespace KelvoGame::Bubble::Play::LevelEnd {

namespace {

int PlayedLevel() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    return settings ? settings->m_levelName : 0;
}

}  // namespace

int StarsForScore(int score) {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    if (!settings || !settings->levelDefinition) return 0;
    int stars = 0;
    for (int threshold : settings->levelDefinition->starLevel)
        stars += score >= threshold ? 1 : 0;
    return stars;
}

void RecordResult(GameResultType result) {
    const int level = PlayedLevel();
    const BubbleScoreManager* scores = CachedComponent<BubbleScoreManager>::Instance();
    const int score = scores ? scores->m_score() : 0;
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->UpdateLevelStatus(level, result, score, StarsForScore(score));
        if (result == GameResultType::Win && level >= levels->m_lastUnlockLevelName)
            levels->UnLockLevel(level + 1, 0);
    }
}

engine::Routine ReturnToLevelSelect(GameResultType result, float delay) {
    co_yield engine::Wait::Seconds(delay);
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!scenes || scenes->IsInSceneTransition()) co_return;
    const int level = PlayedLevel();
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance()) {
        if (result == GameResultType::Win)
            analytics->PassLevel(level);
        else
            analytics->FailLevel(level);
    }
    // Reported here, so leaving the app afterwards does not report the level a second time.
    if (Player* player = Player::Instance()) player->m_isPushedFinishLevel(true);
    if (GamePlayScene* scene = GamePlayScene::Instance()) scene->Publish(Event::OnGameExitEvent{});
    if (GameLevel* board = GamePlayScene::m_gameLevel()) board->DestroyAllBubbles();
    auto back = std::make_shared<LevelSceneSettings>();
    back->m_isFromGamePlay = true;
    back->m_resultType = result;
    back->m_levelName = level;
    scenes->LoadScene(SceneInfo::Type::Level, std::move(back), 0.0f);
}

}  // namespace KelvoGame::Bubble::Play::LevelEnd
