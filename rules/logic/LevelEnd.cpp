/*
 * Turns the end of a played level into saved results, an ad request, analytics reports and the
 * switch back to the level select. The functions hold no state of their own: they look up the
 * scene settings, managers and player on every call, and where one is absent they answer zero or
 * false or leave that step out. Level, score and stars are reckoned from the running play scene,
 * so results have to be recorded before ReturnToLevelSelect clears the board and loads the next
 * scene.
 */
#include "rules/logic/LevelEnd.h"

#include <memory>

#include "app/GameItem.h"
#include "app/LevelManager.h"
#include "app/LevelSceneSettings.h"
#include "app/Player.h"
#include "app/PreferenceKeys.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/GameDataManager.h"
#include "core/event/play/OnGameExitEvent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "rules/BubbleScoreManager.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play::LevelEnd {

namespace {

// Pools keep what they took back under the root it played in, inactive: only active children run.
bool HasChildren(engine::Transform* (GameEnv::*root)() const) {
    // Takes the GameEnv getter of the root to look at, so effects, falling bubbles and particles
    // share one loop. Without an environment or a root it answers false, which callers read as
    // nothing running.
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    const engine::Transform* tr = env ? (env->*root)() : nullptr;
    if (!tr) return false;
    for (int i = 0; i < tr->childCount(); ++i)
        if (tr->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

}  // namespace

// Without scene settings the level reads as 0.
int PlayedLevel() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    return settings ? settings->m_levelName : 0;
}

int PlayedScore() {
    const BubbleScoreManager* scores = CachedComponent<BubbleScoreManager>::Instance();
    return scores ? scores->m_score() : 0;
}

// Counts the thresholds reached, so their order does not matter: with 100, 200 and 300, a score of
// 250 gives 2 stars and exactly 300 gives 3.
int StarsForScore(int score) {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    if (!settings || !settings->levelDefinition) return 0;
    int stars = 0;
    for (int threshold : settings->levelDefinition->starLevel)
        stars += score >= threshold ? 1 : 0;
    return stars;
}

bool HasDoubleCoins() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    return settings && settings->HasPreGameBooster(GameItem::Type::DoubleCoins);
}

void AddCombatResult(CombatHistory::ResultType result) {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    if (!player || !player->m_combatHistory) return;
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    // Seconds as a float, turned into whole milliseconds below: 12.5 goes into the history as
    // 12500. Without a game mode the time is 0 and the result is still added.
    const float played = mode ? engine::Time::time() - mode->m_startTime() : 0.0f;
    player->m_combatHistory->AddCombatInfo(PlayedLevel(), result, static_cast<int>(played * 1000.0f));
    // Written at once, so the result does not wait in memory for a later save.
    player->m_combatHistory->WriteToFile();
}

bool HasStreak(CombatHistory::ResultType result, int count) {
    const Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    return player && player->m_combatHistory &&
           player->m_combatHistory->HasContinueResult(result, count, CombatHistory::ResultType::Surrent);
}

void RecordResult(GameResultType result) {
    const int level = PlayedLevel();
    const int score = PlayedScore();
    if (LevelManager* levels = LevelManager::Instance()) {
        // The level select opens the next level when it comes back from the win; stored, the win
        // still counts when the player next comes to the level select from the main menu.
        const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
        // A replay behind the front stores nothing: winning level 5 while 9 is the last unlocked
        // fails the level test. The front is read before UpdateLevelStatus gets the win, so the
        // stored number is the one from before that update.
        if (result == GameResultType::Win && level >= levels->m_lastUnlockLevelName && settings &&
            settings->m_isFromLevelScene)
            if (GameDataManager* data = GameDataManager::Instance())
                data->SetInt(PreferenceKeys::PlayWinLevelName, levels->m_lastUnlockLevelName);
        levels->UpdateLevelStatus(level, result, score, StarsForScore(score));
    }
    // Outside the LevelManager block, so the music stops even when no status could be saved.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->StopMusic();
}

void ShowInterstitialBeforePopup(SdkSupportNS::SdkSupportManager::PlcType page) {
    GameDataManager* data = GameDataManager::Instance();
    // HasInstance is asked first, so reading the count does not go through Instance() when there
    // is no player.
    const int playCount = Player::HasInstance() ? Player::Instance()->GetPlayCount() : 0;
    const int last = data ? data->GetInt(GameDataManager::Keys::LastShowAdPlayCount, 0) : 0;
    engine::Log::Info("last count=", last, ", cur count=", playCount);
    engine::Log::Info("Show Ad");
    if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance())
        front->ShowGameAd(0, page);
    // Stored after the request whether or not an ad manager was there to take it.
    if (data) data->SetInt(GameDataManager::Keys::LastShowAdPlayCount, playCount);
}

bool EffectsRunning() {
    return HasChildren(&GameEnv::m_effectRootTr);
}

bool BubblesFalling() {
    return HasChildren(&GameEnv::m_hangRootTr);
}

bool ParticlesRunning() {
    return HasChildren(&GameEnv::m_particleRootTr);
}

void ReturnToLevelSelect(GameResultType result, bool isQuitFromMenu) {
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    // Checked before anything is reported: a second call during the switch neither sends the level
    // to analytics again nor loads the scene twice.
    if (!scenes || scenes->IsInSceneTransition()) return;
    const int level = PlayedLevel();
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance()) {
        // Whatever is not a Win is reported as a failed level, a quit from the menu included.
        if (result == GameResultType::Win)
            analytics->PassLevel(level);
        else
            analytics->FailLevel(level);
    }
    // Reported here, so leaving the app afterwards does not report the level a second time.
    if (Player* player = Player::Instance()) player->m_isPushedFinishLevel(true);
    // Published while the board still has its bubbles; they are destroyed on the next line.
    if (GamePlayScene* scene = GamePlayScene::Instance()) scene->Publish(Event::OnGameExitEvent{});
    if (GameLevel* board = GamePlayScene::m_gameLevel()) board->DestroyAllBubbles();
    auto back = std::make_shared<LevelSceneSettings>();
    back->m_isFromGamePlay = true;
    back->m_resultType = result;
    back->m_levelName = level;
    back->m_isQuitFromMenu = isQuitFromMenu;
    // The move empties `back`, so its fields have to be filled in before this call.
    scenes->LoadScene(SceneInfo::Type::Level, std::move(back), 0.0f);
}

}  // namespace KelvoGame::Bubble::Play::LevelEnd
