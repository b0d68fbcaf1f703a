#include "rules/logic/LevelEnd.h"

#include <memory>

#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/Player.h"
#include "app/PreferenceKeys.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/GameDataManager.h"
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
        // The level select opens the next level when it comes back from the win; stored, the win
        // still counts when the player next comes to the level select from the main menu.
        const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
        if (result == GameResultType::Win && level >= levels->m_lastUnlockLevelName && settings &&
            settings->m_isFromLevelScene)
            if (GameDataManager* data = GameDataManager::Instance())
                data->SetInt(PreferenceKeys::PlayWinLevelName, levels->m_lastUnlockLevelName);
        levels->UpdateLevelStatus(level, result, score, StarsForScore(score));
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->StopMusic();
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
