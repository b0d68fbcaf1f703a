/*
 * Plays the intro as one coroutine, from dimming the board to handing it over for play. OnStart
 * fetches the scene and the game mode just before the first step, and the steps then run in a
 * fixed order: scroll, popups, turret, bought items, and only then the collisions, gadgets and
 * boosters. The tutorial runs as a routine of its own and reports back through
 * m_toturialShowCompleted, while the award flights are waited for directly. Bought items are taken
 * off the scene's settings as they are used, because the intro runs again after a restart.
 */
#include "rules/logic/GameLogicStart.h"

#include <memory>

#include "app/Player.h"
#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GamePlayScene.h"
#include "board/GridSpaceDef.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "board/TemplateName.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "core/GameUtil.h"
#include "core/ListPool.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "goals/DragonController.h"
#include "goals/ToturialLevelInfo.h"
#include "presentation/AlphaPlane.h"
#include "presentation/Award10BubbleVisualEffect.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleHitResult.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/shooter/ShooterIndicator.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kAward10Shots = 10;
constexpr int kAward8Shots = 8;
// Where the award flight begins; it ends at the turret's first slot.
constexpr engine::Vector2 kAwardSpawn{0.0f, 4.0f};

// A missing manager or popup reads as closed, so the loops that wait for a popup end at once when
// it could not be shown.
bool PopupShown(UI::UIPopupNameType name) {
    const UI::UIManager* manager = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
    const UI::UIPopup* popup = manager ? manager->GetPopupByName(name) : nullptr;
    return popup && popup->gameObject()->activeSelf();
}

void ShowPopup(UI::UIPopupNameType name) {
    if (UI::UIManager* manager = UI::UIManager::Instance()) manager->ShowPopup(name, false);
}

// Removes every entry of the item from the pre-game list and answers how many there were.
int TakePreGameItems(PlaySceneSettings* settings, GameItem::Type item) {
    if (!settings) return 0;
    // The count must come before the removal, which leaves nothing to count. Removing the entries
    // keeps a restart from giving the same purchase again.
    const int count = settings->GetTypeCount(item);
    settings->RemovePreGameBooster(item);
    return count;
}

}  // namespace

void GameLogicStart::OnStart() {
    m_playScene = GamePlayScene::Instance();
    m_gameMode = CachedComponent<GameMode>::Instance();
}

void GameLogicStart::ShowFullScreenDim() {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    auto* plane = factory ? factory->CreateEntity<AlphaPlane>(TemplateName::AlphaPlane) : nullptr;
    if (!plane) return;
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    plane->transform()->SetParent(env ? env->m_objectRootTr() : nullptr, true);
    // The position is read before Init and x and y are written back after it, so only the depth,
    // set to 1, differs from where the plane stood.
    const engine::Vector3 before = plane->transform()->position();
    const GamePlayUIManager* screen = GamePlayScene::m_guiManager();
    plane->Init(screen ? screen->m_gameCamera() : nullptr);
    plane->transform()->SetPosition({before.x, before.y, 1.0f});
    plane->PlayShowAnim(kDimScale);
    // Kept so that the last step of the intro can fade out this same plane; it stays null when no
    // plane could be made, and that step is then skipped.
    m_alphaPlane = plane;
}

void GameLogicStart::CacheList() {
    // Ready lists in the pools before play, so that the first turn takes none new.
    List<BubbleEntity*>* bubbles[] = {ListPool<BubbleEntity*>::Get(), ListPool<BubbleEntity*>::Get(),
                                      ListPool<BubbleEntity*>::Get()};
    List<GridSpaceDef*>* cells[] = {ListPool<GridSpaceDef*>::Get(), ListPool<GridSpaceDef*>::Get(),
                                    ListPool<GridSpaceDef*>::Get()};
    List<BubbleHitResult>* hits[] = {ListPool<BubbleHitResult>::Get(), ListPool<BubbleHitResult>::Get()};
    // All lists are taken before the first goes back. Released one by one, the same list could
    // serve the next request, and the pool would end up with one ready list instead of three.
    for (List<BubbleEntity*>* list : bubbles)
        ListPool<BubbleEntity*>::Release(list);
    for (List<GridSpaceDef*>* list : cells)
        ListPool<GridSpaceDef*>::Release(list);
    for (List<BubbleHitResult>* list : hits)
        ListPool<BubbleHitResult>::Release(list);
}

engine::Routine GameLogicStart::LogicCoroutine() {
    ShowFullScreenDim();
    BaseBubbleCollectorManager* collectors = CachedComponent<BaseBubbleCollectorManager>::Instance();
    // Remembered so that the depth can be restored after the scroll; meanwhile the row sits at
    // kCollectorBackDepth.
    const float collectorDepth = collectors ? collectors->transform()->localPosition().z : 0.0f;
    if (collectors) GameUtil::SetLocalZ(collectors->transform(), kCollectorBackDepth);
    CacheList();
    BoosterBarManager* boosterBars = CachedComponent<BoosterBarManager>::Instance();
    if (boosterBars) boosterBars->InitALlBoosterBar();
    GameEnv* env = CachedComponent<GameEnv>::Instance();
    // Stays off through the scroll, the popups and the award flights, and is switched on again
    // near the end, so any new early exit from this coroutine has to switch it on too.
    if (env) env->SetEnableCollision(false);

    if (LevelScroll* scroll = m_playScene ? m_playScene->m_levelScroll() : nullptr) {
        scroll->ScrollLevelOnGameStart(kWelcomeScrollDelay);
        // A board that must rise shows its top first; the row below it would stand in the way.
        if (scroll->GetCurBottomDelta() > 0.0f && collectors) collectors->Hide(true);
        // Without a scroll component the whole block is skipped and the collectors appear straight
        // away.
        while (scroll->m_isScrolling())
            co_yield engine::Wait::NextFrame;
    }
    if (collectors) {
        GameUtil::SetLocalZ(collectors->transform(), collectorDepth);
        // Also runs when the row was never hidden; the depth is put back first, so the row appears
        // in its proper place.
        collectors->Show(false);
    }
    co_yield engine::Wait::Seconds(kAfterCollectorsShow);

    const Player* player = Player::Instance();
    // The task hint has to close before the tutorial starts, so the two popups do not lie on top
    // of each other.
    if (player && player->IsFirstShowTask()) {
        ShowPopup(UI::UIPopupNameType::TaskHint);
        while (PopupShown(UI::UIPopupNameType::TaskHint))
            co_yield engine::Wait::NextFrame;
    }
    // Cleared before the routine starts, because a routine with nothing to show sets it without
    // waiting. Each exit of ShowToturialCoroutine has to set it, or the intro would stay in the
    // loop below forever.
    m_toturialShowCompleted = false;
    StartRoutine(ShowToturialCoroutine());
    while (!m_toturialShowCompleted)
        co_yield engine::Wait::NextFrame;

    BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (shooter) shooter->ShowShooter();
    PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // All entries of one item share a single flight: two Award10 entries give 2 * 10 = 20 shots.
    // With no entry the count is 0 and no flight is made. The second flight starts only after the
    // first has ended.
    if (const int award10 = TakePreGameItems(settings, GameItem::Award10))
        co_yield AwardCorountine(award10 * kAward10Shots);
    if (const int award8 = TakePreGameItems(settings, GameItem::Award8))
        co_yield AwardCorountine(award8 * kAward8Shots);
    // Taken only after the tutorial, which looks for this same entry to decide whether to explain
    // the long line. Several entries arm it no better than one.
    const bool longLine = TakePreGameItems(settings, GameItem::AimingLine) > 0;
    if (ShooterIndicator* indicator = shooter ? shooter->m_shooterIndicator.get() : nullptr)
        indicator->m_longerIndicator = longLine;

    if (env) env->SetEnableCollision(true);
    // The walls ride on the same held body as the triggers: until here a shot would fly through them.
    if (EnvColliderManager* walls = EnvColliderManager::Instance()) walls->SetEnableCollision(true);
    GameEvent::SpawnGadget(engine::Vector3{}, true);
    GameEvent::SpawnGadget(engine::Vector3{}, true);
    if (boosterBars) boosterBars->ShowAllBoosterBar();
    // The dragon controller is looked up on the game mode's own object, and a mode without one
    // goes on without a dragon.
    if (GameMode* mode = m_gameMode.get(); mode && mode->m_modeType() == GameModeType::HIT) {
        if (DragonController* dragon = mode->GetComponent<DragonController>()) dragon->SpawnDragon();
    }
    // The fade is started but not waited for, so the intro can finish while the plane is still
    // going away.
    if (AlphaPlane* plane = m_alphaPlane.get()) plane->PlayHideAnim(kDimScale);
    m_alphaPlane = nullptr;
}

engine::Routine GameLogicStart::ShowToturialCoroutine() {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // The level's own tutorial comes first. Only when it has none, marked by Other, does a bought
    // aiming line bring up Toturial3; a level without a tutorial or that item shows nothing.
    UI::UIPopupNameType tutorial =
        ToturialLevelInfo::Instance().GetToturialPopupTypeByLevel(settings ? settings->m_levelName : 0);
    if (tutorial == UI::UIPopupNameType::Other) {
        if (!settings || !settings->HasPreGameBooster(GameItem::AimingLine)) {
            m_toturialShowCompleted = true;
            co_return;
        }
        tutorial = UI::UIPopupNameType::Toturial3;
    }
    Player* player = Player::Instance();
    // Without a player nobody could remember that the tutorial was shown, so it is left out, just
    // as for one already seen.
    if (!player || player->ToturialTypeShowed(tutorial)) {
        m_toturialShowCompleted = true;
        co_return;
    }
    ShowPopup(tutorial);
    // Marked while the popup is still open, so it counts as shown even if the player never closes
    // it.
    player->MarkToturialTypeShowed(tutorial);
    while (PopupShown(tutorial))
        co_yield engine::Wait::NextFrame;
    m_toturialShowCompleted = true;
}

// Ends when the flight reports completion, or at once when there is no flight. On the flight's
// path this routine loads no shots itself; the count travels with the effect.
engine::Routine GameLogicStart::AwardCorountine(int count) {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    auto* flight = factory
                       ? factory->CreateEntity<Award10BubbleVisualEffect>(TemplateName::VisualEffect_Award10)
                       : nullptr;
    if (!flight) {
        // Without the flight's look the shots are still given.
        if (auto* loader = CachedComponent<BubbleShooterManager>::Instance())
            loader->OnDropBubble(BubbleType::RegularBubble, count);
        co_return;
    }
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    flight->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, false);
    flight->transform()->SetLocalPosition(engine::Vector3::zero());
    flight->m_spawnPosition = kAwardSpawn;
    // Read once, before the flight starts, so the turret must already be showing; without one the
    // flight heads for the origin.
    flight->m_destinationPosition =
        shooter ? engine::Vector2(shooter->GetFirstSlotPosition()) : engine::Vector2{};
    flight->m_awardCount = count;
    // Shared, so that a flight outliving a stopped intro writes nowhere it should not.
    auto completed = std::make_shared<bool>(false);
    const auto done = engine::Delegate<void()>::FromCallable([completed] { *completed = true; });
    flight->OnCompleteEvent.Subscribe(done);
    flight->TriggerEffect();
    while (!*completed)
        co_yield engine::Wait::NextFrame;
    // The same delegate object must be passed as for Subscribe; a newly made callable would not be
    // known as the one to remove.
    flight->OnCompleteEvent.Unsubscribe(done);
}

}  // namespace KelvoGame::Bubble::Play
