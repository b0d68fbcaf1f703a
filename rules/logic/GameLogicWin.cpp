/*
 * Takes a won level from the last shot to the level select. LogicCoroutine waits for shots in
 * flight, drops the remaining board, sends the unused shots up in a fountain and settles the score
 * once everything has come down. SettleResultAndShowPopup then records the win, pays the coins and
 * opens the win popup. From there the coroutine only waits for _nextLevel, while the popup's
 * events bring up the rating request. The waits between the steps matter, since each step builds
 * on the board state the one before leaves behind.
 */
#include "rules/logic/GameLogicWin.h"

#include <vector>

#include "app/DoubleCoinHelper.h"
#include "app/KvRating.h"
#include "app/LevelManager.h"
#include "app/LoadingUIManager.h"
#include "app/Player.h"
#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "goals/BucketCollectorManager.h"
#include "presentation/BubbleFountain.h"
#include "presentation/LightningVisualEffect.h"
#include "presentation/MainCharacter.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/logic/LevelEnd.h"
#include "rules/logic/LogicManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIRatePopup.h"
#include "ui/gameui/UIWinPopup.h"

namespace KelvoGame::Bubble::Play {

namespace {

using Page = SdkSupportNS::SdkSupportManager::PlcType;
using UI::UIPopupNameType;

constexpr float kBucketValuesSeconds = 5.0f;  // the buckets' values stay up while the board drops in
constexpr float kAfterDropSeconds = 0.5f;
constexpr float kFountainDelay = 0.5f;  // seconds before the remaining shots go up
constexpr float kAfterPopupSeconds = 0.5f;
constexpr float kLoadingFadeIn = 0.25f;
constexpr float kBeforeLeavingSeconds = 0.5f;
constexpr int kLivesBack = 1;

}  // namespace

void GameLogicWin::OnFirstEnable() {
    // The base must run too: it subscribes the task's start and finish and fetches m_gameLevel,
    // which the steps below read.
    BaseGameLogic::OnFirstEnable();
    m_playScene = GamePlayScene::Instance();
}

void GameLogicWin::StartLogic(const Args* args) {
    // Blocked before the task starts, because the first step is a frame away and a shot could
    // still be fired in between. Win is a reason of its own, apart from the one the lose sequence
    // uses.
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().Block(ShootLogic::Win);
    BaseGameLogic::StartLogic(args);
}

engine::Routine GameLogicWin::LogicCoroutine() {
    engine::Log::Info("level won");
    co_yield engine::Wait::NextFrame;
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->FinishAllShootingBubble();
    // DropAllBubble walks the board once, so a shot that settled on it afterwards would be left
    // hanging. Without a level there is nothing to wait for and the condition ends at once.
    co_yield engine::Wait::While([this] {
        GameLevel* level = m_gameLevel.get();
        return level && !level->m_gameContext().m_shootingBubbleList.empty();
    });
    DropAllBubble();
    // Only bucket collectors have values to show; for another kind of collector, or none, the cast
    // gives null and the step is skipped.
    if (auto* buckets =
            dynamic_cast<BucketCollectorManager*>(CachedComponent<BaseBubbleCollectorManager>::Instance()))
        buckets->ShowScoreIndicator(kBucketValuesSeconds, true);
    co_yield engine::Wait::Seconds(kAfterDropSeconds);
    // The flash of the drop has to be over before the fountain begins.
    co_yield engine::Wait::While(&LevelEnd::EffectsRunning);
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    // With an empty queue there is nothing to send up, and the character's shooter animation is
    // skipped along with the fountain.
    if (shooter && shooter->GetBubbleQueueCount() >= 1) co_yield Fountain();
    // The score is read right after these two waits, so bubbles from the dropped board and from
    // the fountain have to come down first.
    co_yield engine::Wait::While(&LevelEnd::BubblesFalling);
    co_yield engine::Wait::While(&LevelEnd::ParticlesRunning);

    // The result is recorded and the coins are paid inside this call, before the player can leave
    // the popup. What comes back only decides whether a banner is shown.
    const bool isNative = SettleResultAndShowPopup();
    co_yield engine::Wait::Seconds(kAfterPopupSeconds);

    if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance()) {
        front->ShowGameAd(1, Page::SUCCESS);
        if (!isNative) front->ShowBanner();
    }
    // The win gives a life back while the popup is up, without waiting for the player to press
    // next.
    if (Player* player = Player::Instance()) player->RestoreHealth(kLivesBack);

    // Ends on its first check when the popup could not be shown, since _nextLevel is then already
    // true.
    co_yield engine::Wait::Until([this] { return _nextLevel; });
    if (LoadingUIManager* loading = LoadingUIManager::Instance()) loading->ShowLoading(kLoadingFadeIn, false);
    co_yield engine::Wait::Seconds(kBeforeLeavingSeconds);
    LevelEnd::ReturnToLevelSelect(GameResultType::Win, false);
}

// Plays the remaining shots as a finale and ends when the fountain has stopped. The character's
// animation decides the moment of the start: its callback runs OnFountainHandOver, which sets
// _handedOver for the wait here.
engine::Routine GameLogicWin::Fountain() {
    co_yield engine::Wait::Seconds(kFountainDelay);
    if (BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance())
        shooter->ResetAmmoProbabilityFromUsedColor();
    // Cleared before the animation starts, so a hand-over reported early is not wiped out and the
    // wait below cannot hang on it.
    _handedOver = false;
    MainCharacter* character = CachedComponent<MainCharacter>::Instance();
    // Without a character nothing would ever hand the fountain over: it starts at once.
    if (character) {
        // The callback holds a Ref instead of the bare pointer, so an animation that outlives this
        // object calls nothing.
        character->PlayShooterAnim(true, [self = engine::Ref<GameLogicWin>(this)] {
            if (self) self->OnFountainHandOver();
        });
        co_yield engine::Wait::Until([this] { return _handedOver; });
        character->PlayWinAnim();
    } else {
        OnFountainHandOver();
    }
    // Gives a fountain that has just been started one frame before it is first asked whether it is
    // running.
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
    // Set even when there is no fountain to start; otherwise Fountain would wait forever for the
    // hand-over.
    _handedOver = true;
}

// Settles the win in a fixed order: the streak, the ad before the popup, the reward, the stored
// result, the coins and last the popup. Returns whether a native ad is to be shown, also when the
// popup is missing.
bool GameLogicWin::SettleResultAndShowPopup() {
    const int level = LevelEnd::PlayedLevel();
    LevelManager* levels = LevelManager::Instance();
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // The win at the front of the player's progress is stored for the level select with the result.
    if (levels && settings && settings->m_isFromLevelScene && level >= levels->m_lastUnlockLevelName)
        if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance())
            front->SendSpecialLevelEvent(levels->m_lastUnlockLevelName);
    // Added before the streak is read below, so two earlier wins and this one make a streak of 3.
    LevelEnd::AddCombatResult(CombatHistory::ResultType::Victory);
    Player* player = Player::Instance();
    // Decided here but used only in OnAllStarsShown, so the rating request does not cover the star
    // animation.
    m_isRateDue = player && player->IsNeedShowRatePopupLevel(level);

    engine::Log::Info("has3Win = ", LevelEnd::HasStreak(CombatHistory::ResultType::Victory, 3));
    LevelEnd::ShowInterstitialBeforePopup(Page::SUCCESS);
    SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance();
    const bool isNative = front && front->NeedShowNativeAd(Page::SUCCESS, false, true);

    const int score = LevelEnd::PlayedScore();
    // The stars follow from the score, and the coins from both, so these lines depend on one
    // another in this order.
    const int stars = LevelEnd::StarsForScore(score);
    const int coins = DoubleCoinHelper::GetWinRewardCoins(level, score, stars, LevelEnd::HasDoubleCoins());
    LevelEnd::RecordResult(GameResultType::Win);
    // The amount paid is the same one the popup shows, and it is paid before the popup opens, so
    // the coins do not depend on how the player closes it.
    if (coins > 0 && player) player->m_inventory.AddItem(GameItem::Type::Coin, coins);

    // Must be false before the popup opens, or a value left from an earlier win would skip the
    // wait for the player.
    _nextLevel = false;
    auto* win = LevelEnd::ShowPopup<GameUI::UIWinPopup>(UIPopupNameType::Win);
    if (!win) {
        // Without the popup nobody could press next: the player goes straight back to the map.
        engine::Log::Warning("no win popup; back to the level select");
        _nextLevel = true;
        return isNative;
    }
    win->m_onClosedWithResultEvent.Subscribe(this, &GameLogicWin::OnNextLevel);
    win->m_onAllAnimCompleted.Subscribe(this, &GameLogicWin::OnAllStarsShown);
    win->UpdateWith(isNative, level, coins);
    return isNative;
}

void GameLogicWin::OnAllStarsShown() {
    // The event comes after each win's stars, but the request opens only on levels where the
    // player is due for one.
    if (!m_isRateDue) return;
    if (auto* rate = LevelEnd::ShowPopup<GameUI::UIRatePopup>(UIPopupNameType::HaveFun))
        rate->m_onButtonFreeClickEvent.Subscribe(this, &GameLogicWin::OnRated);
}

void GameLogicWin::OnRated() {
    if (UI::UIManager* popups = UI::UIManager::Instance()) popups->HidePopup(UIPopupNameType::HaveFun, false);
    if (Player* player = Player::Instance()) player->RecordUserRatedLevel(LevelEnd::PlayedLevel());
    // Comes before ShowRating, so the setting is already in place if the rating takes the player
    // out of the game.
    if (SdkSupportNS::SdkSupportManager* front = SdkSupportNS::SdkSupportManager::Instance())
        front->SetResumeAdOffNextTime();
    KvRating::ShowRating();
}

// Lets go of everything still hanging, with one flash as the signal. An empty board gets neither,
// so a win that cleared the level goes on without a bolt.
void GameLogicWin::DropAllBubble() {
    GameLevel* level = m_gameLevel.get();
    if (!level || level->m_bubbleLists().Count() == 0) return;
    // A flash down from the roof as the board lets go.
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    if (auto* bolt = factory
                         ? factory->CreateEntity<LightningVisualEffect>(TemplateName::VisualEffect_Lightning)
                         : nullptr) {
        bolt->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, false);
        bolt->transform()->SetLocalPosition(engine::Vector3::zero());
        // Starts in the middle, at x = 0, and at the world height of the roof bubbles. It has to
        // be set before TriggerEffect starts the bolt.
        bolt->m_originatorPosition = {0.0f, level->RoofBubbleHeightWorld(), 0.0f};
        bolt->TriggerEffect();
    }
    // Falling takes a bubble out of the list walked, so the walk is over a copy.
    std::vector<BubbleEntity*> board;
    for (auto* node = level->m_bubbleLists().First(); node; node = node->Next())
        board.push_back(node->Value());
    // A bubble already popping leaves by its own animation; dropped as well, no collector would take it.
    for (BubbleEntity* bubble : board)
        if (!bubble->m_isDropping && !bubble->m_isPendingDestroy)
            BubbleEntityExtension::OnBubbleHang(*bubble);
}
}  // namespace KelvoGame::Bubble::Play
