#pragma once
#include "app/GameItem.h"
#include "board/BubbleType.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "rules/PlayerBubbleMatchResult.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class BaseBubbleTurret;
class BaseGameTarget;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame {

// Process-wide play and app notifications with plain arguments, reached by name. Subscribe and
// unsubscribe on the events themselves; raise only through the operations below. Every raise runs
// at once, on the main thread. Object arguments are not to be kept past the raise.
class GameEvent {
public:
    GameEvent() = delete;

    static inline engine::Event<> m_onkernelLoadedEvent;
    static inline engine::Event<Bubble::GameItem::Type> m_onGameItemUnlocked;
    static inline engine::Event<int, int> m_onComboChangedEvent;  // old count, new count
    static inline engine::Event<int>
        m_onTurretQueueCountChangeEvent;                              // the ammo queue count after the change
    static inline engine::Event<bool, bool, int> m_onSuperModeEvent;  // is super, was super, super count
    static inline engine::Event<bool> m_onGameStartEvent;             // is restart
    // Item, the bubble type it stands for, whether the click came from a tutorial.
    static inline engine::Event<Bubble::GameItem::Type, Bubble::BubbleType::Type, bool>
        m_onPlayerClickBoosterItem;
    // On a miss the bubble may be null.
    static inline engine::Event<Bubble::BubbleEntity*, Bubble::Play::PlayerBubbleMatchResult>
        m_onPlayerBubbleMatchWithResultEvent;
    static inline engine::Event<Bubble::BubbleEntity*> m_onPlayerBubbleAttachedEvent;
    static inline engine::Event<Bubble::Play::BaseGameTarget*> m_onGameTargetSetupEvent;
    static inline engine::Event<Bubble::Play::BaseBubbleTurret*> m_onTurretDragStateChangeEvent;
    static inline engine::Event<engine::Vector3, bool>
        m_spawnGadgetEvent;  // world position, from a random spot
    static inline engine::Event<> m_despawnGadgetEvent;
    static inline engine::Event<bool> m_gameBackgroundDimEvent;  // is start
    static inline engine::Event<engine::Vector3, bool>
        m_spawnRescueEntityEvent;  // world position, from a random spot
    static inline engine::Event<> m_despawnRescueEntityEvent;

    static void OnKernelLoaded() { m_onkernelLoadedEvent.Raise(); }
    static void OnGameItemUnlocked(Bubble::GameItem::Type itemType) { m_onGameItemUnlocked.Raise(itemType); }
    static void OnComboChanged(int oldCount, int newCount) {
        m_onComboChangedEvent.Raise(oldCount, newCount);
    }
    static void OnTurretQueueCountChangeEvent(int oldCount) {
        m_onTurretQueueCountChangeEvent.Raise(oldCount);
    }
    static void OnSuperModeChanged(bool isSuperMode, bool lastIsSuperMode, int count) {
        m_onSuperModeEvent.Raise(isSuperMode, lastIsSuperMode, count);
    }
    static void OnGameStart(bool isRestart) { m_onGameStartEvent.Raise(isRestart); }
    static void OnPlayerClickBoosterItem(Bubble::GameItem::Type gameItem, Bubble::BubbleType::Type bubbleType,
                                         bool fromTutorial) {
        m_onPlayerClickBoosterItem.Raise(gameItem, bubbleType, fromTutorial);
    }
    static void OnPlayerBubbleMatchWithResult(Bubble::BubbleEntity* bubble,
                                              Bubble::Play::PlayerBubbleMatchResult result) {
        m_onPlayerBubbleMatchWithResultEvent.Raise(bubble, result);
    }
    static void OnPlayerBubbleAttached(Bubble::BubbleEntity* bubbleEntity) {
        m_onPlayerBubbleAttachedEvent.Raise(bubbleEntity);
    }
    static void OnGameTargetSetup(Bubble::Play::BaseGameTarget* target) {
        m_onGameTargetSetupEvent.Raise(target);
    }
    static void OnTurretDragStateChange(Bubble::Play::BaseBubbleTurret* turret) {
        m_onTurretDragStateChangeEvent.Raise(turret);
    }
    static void SpawnGadget(engine::Vector3 fromPos, bool fromRandomPos) {
        m_spawnGadgetEvent.Raise(fromPos, fromRandomPos);
    }
    static void DespawnGadget() { m_despawnGadgetEvent.Raise(); }
    static void GameBackgroundDim(bool isStart) { m_gameBackgroundDimEvent.Raise(isStart); }
    static void SpawnRescueEntity(engine::Vector3 fromPos, bool fromRandomPos) {
        m_spawnRescueEntityEvent.Raise(fromPos, fromRandomPos);
    }
    static void DespawnRescueEntity() { m_despawnRescueEntityEvent.Raise(); }
};

}  // namespace KelvoGame
