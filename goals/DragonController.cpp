/*
 * Leads a single dragon from shield to shield with a small state machine. SpawnDragon places it
 * outside the frame and calls FlyToNextBubble, which after a wait enters FindBubble and sends the
 * dragon to the lowest living shield. The dragon calls back on arrival, which hands it to the
 * shield and enters Idle, or on losing its target, which starts another search. When no shield is
 * left, Hide sends it away. ReleaseDragon has to run while the dragon still knows its target,
 * since that is how the shield is found.
 */
#include "goals/DragonController.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GridSpaceDef.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameExitEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/XorShift.h"
#include "engine/scene/Transform.h"
#include "goals/DragonActorEntity.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kSpawnBeyondFrame = 0.5f;  // just outside the play frame
constexpr float kSpawnHeightMin = 4.0f;
constexpr float kSpawnHeightMax = 5.0f;
// The broken shield's pop plays before the dragon sets off for the next one.
constexpr float kNextShieldDelay = 0.3f;

// StateName indexes this array with the enum's value, so the order here must be the order of
// State.
constexpr std::array<const char*, 4> kStateNames = {"Hide", "FindBubble", "Idle", "Unborn"};

const char* StateName(DragonController::State state) {
    return kStateNames[static_cast<std::size_t>(state)];
}

engine::Transform* ObjectRoot() {
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    return env ? env->m_objectRootTr() : nullptr;
}

}  // namespace

// Idle and Unborn have no entry, as they need no work on entering.
StateMethodTable<DragonController> DragonController::StateMethods() {
    static constexpr StateMethod<DragonController> table[] = {
        {"Hide_OnEnter", &DragonController::Hide_OnEnter},
        {"FindBubble_OnEnter", &DragonController::FindBubble_OnEnter},
    };
    return table;
}

void DragonController::OnEnable() {
    // OnEnable can run again whenever the object is enabled; without this guard the states would
    // be added and the events subscribed a second time.
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void DragonController::OnFirstEnable() {
    dragonPointList = nullptr;
    for (const char* name : kStateNames)
        _fsm.AddState(name);
    CurrentEventManager::Subscribe(this, &DragonController::OnGameExit);
    CurrentEventManager::Subscribe(this, &DragonController::OnGameStart);
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    if (GameLevel* level = m_gameLevel.get())
        level->m_onRemoveBubbleEvent.Subscribe(this, &DragonController::OnRemoveBubble);
}

void DragonController::OnDestroy() {
    CurrentEventManager::Unsubscribe(this, &DragonController::OnGameExit);
    CurrentEventManager::Unsubscribe(this, &DragonController::OnGameStart);
    if (GameLevel* level = m_gameLevel.get())
        level->m_onRemoveBubbleEvent.Unsubscribe(this, &DragonController::OnRemoveBubble);
}

void DragonController::TriggerState(State state) {
    // Stored first: entering a state may trigger the next one at once (no shield: FindBubble goes on to
    // Hide), and the state last triggered must be the one the machine is in.
    _curState = state;
    _fsm.TriggerState(StateName(state));
}

void DragonController::OnGameStart(const Event::OnGameStartEvent&) {
    // A restart brings its own dragon with its start sequence.
    RecycleDragon();
    // Drops a WaitAndFindBubble still pending from the game before, which would otherwise start a
    // search in the new one.
    StopAllRoutines();
    // Also leaves FindBubble, in which FlyToNextBubble would refuse to send the new dragon off.
    TriggerState(State::Unborn);
}

void DragonController::OnGameExit(const Event::OnGameExitEvent&) {
    RecycleDragon();
}

void DragonController::SpawnDragon() {
    if (_dragonEntity) {
        engine::Log::Error("Dragon has been created");
        return;
    }
    engine::XorShift& random = engine::XorShift::Shared();
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    const engine::Rect frame = ui ? ui->m_gameFrame() : engine::Rect{};
    // A frame from -5 to 5 puts the dragon at x = -5.5 or 5.5, with an even chance for each side.
    const float x = random.NextBool() ? frame.xMin() - kSpawnBeyondFrame : frame.xMax() + kSpawnBeyondFrame;
    GameFactory* factory = GamePlayScene::m_templateFactory();
    auto* dragon = dynamic_cast<DragonActorEntity*>(factory ? factory->CreateEntity(TemplateName::DragonActor)
                                                            : nullptr);
    if (!dragon) {
        engine::Log::Error("no dragon template in the play scene");
        return;
    }
    // Stored before the first flight is ordered, because ReleaseDragon and FindBubble_OnEnter both
    // work on this reference.
    _dragonEntity = dragon;
    dragon->Init(this);
    dragon->transform()->SetPosition({x, random.Range(kSpawnHeightMin, kSpawnHeightMax), 0.0f});
    FlyToNextBubble(0.0f);
}

void DragonController::FlyToNextBubble(float delay) {
    // The state stays FindBubble from the search until the dragon arrives, so this refuses a
    // second order during a flight.
    if (_curState == State::FindBubble) {
        engine::Log::Error("GotoNextPosition err");
        return;
    }
    ReleaseDragon();
    StartRoutine(WaitAndFindBubble(delay));
}

engine::Routine DragonController::WaitAndFindBubble(float delay) {
    co_yield engine::Wait::Seconds(delay);
    TriggerState(State::FindBubble);
}

BubbleEntity* DragonController::GetNextBubble() {
    // The list is looked up on first need and then kept; while it is missing, each call tries
    // again.
    if (!dragonPointList) {
        const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
        dragonPointList =
            tracker ? tracker->GetBubbleListByType(BubbleTypeColor(BubbleType::DragonShieldBubble)) : nullptr;
    }
    if (!dragonPointList) return nullptr;
    BubbleEntity* lowest = nullptr;
    for (auto* node = dragonPointList->First(); node; node = node->Next()) {
        BubbleEntity* bubble = node->Value();
        // A shield just broken stays listed until its pop has run: it has no more need of a guard.
        if (!bubble->m_isAlive() || !bubble->m_gridSpace) continue;
        // Strictly less, so the first listed shield wins a tie: for rows 9, 4 and 4 the first one
        // in row 4 is taken.
        if (!lowest || bubble->m_gridSpace->m_hexPoint().y < lowest->m_gridSpace->m_hexPoint().y)
            lowest = bubble;
    }
    return lowest;
}

// A missing dragon and a board without living shields end the same way, in Hide.
void DragonController::FindBubble_OnEnter() {
    DragonActorEntity* dragon = _dragonEntity.get();
    BubbleEntity* bubble = dragon ? GetNextBubble() : nullptr;
    if (bubble)
        dragon->FlyToBubble(bubble);
    else
        OnNoMoreBubble();
}

void DragonController::OnReachTargetBubble() {
    DragonActorEntity* dragon = _dragonEntity.get();
    BubbleEntity* bubble = dragon ? dragon->m_targetBubble() : nullptr;
    auto* shield =
        bubble ? dynamic_cast<BubbleGraphic_DragonShield*>(bubble->m_bubbleGraphic.get()) : nullptr;
    if (!shield) {
        engine::Log::Error("Target bubble is not dragon shield");
        return;
    }
    shield->AddDragon(dragon);
    // Leaving FindBubble here is what lets FlyToNextBubble accept the next order.
    TriggerState(State::Idle);
}

void DragonController::OnShieldForceDestroy(BubbleEntity*) {
    if (!_dragonEntity) return;
    // The dragon guards the shields one after the other: with it gone, a shield could no longer break.
    ReleaseDragon();
    // Must follow ReleaseDragon, which finds the shield through the target. Once it is cleared, a
    // later removal event for this same bubble no longer matches in OnRemoveBubble and does not
    // start another search.
    _dragonEntity->ClearTarget();
    FlyToNextBubble(kNextShieldDelay);
}

void DragonController::OnTargetBubbleLost() {
    DragonActorEntity* dragon = _dragonEntity.get();
    if (!dragon) return;
    ReleaseDragon();
    // Makes the dragon idle again, without which FlyToBubble would refuse the next target. It also
    // clears the target, so ReleaseDragon has to come before it.
    dragon->StopFlight();
    // A target lost in flight finds the state still at FindBubble, where FlyToNextBubble refuses,
    // so the search runs directly. A dragon that was sitting goes the usual way.
    if (_curState == State::FindBubble)
        FindBubble_OnEnter();
    else
        FlyToNextBubble(0.0f);
}

void DragonController::OnRemoveBubble(BubbleEntity* bubble) {
    const DragonActorEntity* dragon = _dragonEntity.get();
    if (dragon && bubble && dragon->m_targetBubble() == bubble) OnTargetBubbleLost();
}

void DragonController::Hide_OnEnter() {
    if (DragonActorEntity* dragon = _dragonEntity.get()) dragon->Hide();
    // Let go at once: the dragon flies out and returns to its pool by itself, and SpawnDragon can
    // make another.
    _dragonEntity = nullptr;
}

void DragonController::OnNoMoreBubble() {
    TriggerState(State::Hide);
}

void DragonController::ReleaseDragon() {
    DragonActorEntity* dragon = _dragonEntity.get();
    if (!dragon) return;
    BubbleEntity* bubble = dragon->m_targetBubble();
    // A dragon still on its way has a target that does not hold it yet, so the shield is asked
    // whether this dragon is the one it has.
    if (auto* shield =
            bubble ? dynamic_cast<BubbleGraphic_DragonShield*>(bubble->m_bubbleGraphic.get()) : nullptr;
        shield && shield->m_dragon() == dragon)
        shield->RemoveDragonAndKeepUI();
    engine::Transform* root = ObjectRoot();
    // Moves the dragon back under the object root with its world position kept, so that it neither
    // jumps nor stays tied to its former parent.
    if (root && dragon->transform()->parent() != root) dragon->transform()->SetParent(root, true);
}

void DragonController::RecycleDragon() {
    if (!_dragonEntity) return;
    // Comes before Recyle, which clears the target needed to find the shield.
    ReleaseDragon();
    _dragonEntity->Recyle();
    _dragonEntity = nullptr;
}

}  // namespace KelvoGame::Bubble::Play
