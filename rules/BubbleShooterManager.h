#pragma once
#include <array>
#include <functional>
#include <list>

#include "app/GameItem.h"
#include "board/BubbleSpawnSourceType.h"
#include "board/BubbleTypeColor.h"
#include "core/List.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "rules/BubbleShuffleBag.h"
#include "rules/BubbleSlotName.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleEntity;
class UIBubbleQueueCount;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class BaseAmmoSlot;
class BaseBubbleTurret;
class ShooterIndicator;
namespace Event {
struct OnBubbleTypeRunOutEvent;
struct OnGameStartEvent;
struct OnSceneLayoutFinishEvent;
}  // namespace Event

// The turret's ammunition: how many shots are left and what they will be, the two loaded bubbles in
// their slots, firing the front one and swapping them. The queue is a stack of shots with a fixed kind
// (taken first) and a count of shots whose colour comes from the colour bag only when they are loaded.
// The slots are the manager's children.
class BubbleShooterManager : public engine::Behaviour {
public:
    static constexpr float kShootSpeed = 20.0f;  // units per second of a player's shot

    // A throw of the shooter character: it calls `release` when the bubble leaves the hand.
    using ShooterThrow = std::function<void(std::function<void()> release)>;

    float m_delayShootTime = 0.3f;  // seconds between shot requests; set by the scene
    float angleClamp = 80.0f;       // degrees either side of straight up; set by the scene, 0 to 90
    // Move the second bubble forward every frame; off, only after a shot attaches. Set by the scene.
    bool m_autoFillTarget = true;
    engine::Ref<BaseBubbleTurret> _bubbleTurret;       // set by the scene
    engine::Ref<ShooterIndicator> m_shooterIndicator;  // the aim line; set by the scene
    // Where rescued animals come down to sit; set by the scene.
    engine::Ref<engine::BoxCollider2D> _boundsDropAnimalCollider;
    // Set by the scene when a character throws the shots; without one they leave at once.
    ShooterThrow m_shooterThrow;
    engine::Event<BubbleShooterManager*> m_eventDragBubble;  // a drag step with a valid aim

    // Fires the front bubble along the turret's aim, as both stand now.
    void ShootWithFirstSlot();
    bool SwapBubble();
    void OnDragTurret() { m_eventDragBubble(this); }
    // Launches a bubble from `position` (world); false when there is none to launch.
    bool ShootBubble(BubbleEntity* bubble, engine::Vector2 dir, float speed, engine::Vector3 position,
                     bool isFromFirstSlot);
    // Takes the next shot of the queue and makes its bubble; none when the queue has nothing to give.
    BubbleEntity* InstanceTopAmmoInQueue();
    // Bubbles left: the queue plus what the two slots hold or send.
    int GetBubbleQueueCount() const;
    void UpdateQueueCountLabel() const;
    BaseAmmoSlot* GetBubbleAmmoSlot(BubbleSlotName order) const;
    BubbleEntity* GetBubbleAmmoInSlot(BubbleSlotName order) const;
    // From the start sequence: the slots start loading.
    void ShowShooter();
    // Moves the second slot's bubble forward when the front slot is free.
    void AutoFillTargetUpdate();
    void ResetAmmoProbabilityFromUsedColor();
    // Appends the colour of every bag entry in bag order, duplicates included, without drawing.
    void GetPossibleColor(List<BubbleColor::Color>& colors) const;
    void SetVirtualCount(int count);
    // A booster chosen on the booster bar: a shield toggles on the front bubble; a bubble booster goes
    // into the front slot, the front bubble moving back (clicking the loaded booster again unloads it).
    void OnPlayerClickInventoryItem(GameItem::Type item, BubbleType::Type bubbleType, bool fromTutorial);
    // Loads a booster into the front slot; false, with the slots as they were, when a slot is moving or
    // the front slot is empty.
    bool PushBackTopAmmo(BubbleTypeColor typeColor, BubbleSpawnSourceType reason);
    // Refills the front and then the second slot from what is loaded and the queue.
    void FillSlots();
    // More shots: regular ones join the queue; a special one is loaded straight into the empty front slot.
    void OnDropBubble(BubbleType::Type bubbleType, int count);
    // An award bubble reached the shooter: one more shot.
    void OnDropAwardBubble() { OnDropBubble(BubbleType::RegularBubble, 1); }
    engine::Vector3 GetFirstSlotPosition() const;
    // From the play screen's layout: stands the shooter on the collector under the board, unless that
    // collector lays itself out on its own.
    void DoLayout();

    int m_ammoCount() const { return static_cast<int>(m_ammoStack.size()) + m_ammoVirtualCount; }
    bool AmmoIsIdle() const;
    // A bubble is out of the front slot and waits for the character's hand to let it go.
    bool m_isThrowPending() const { return m_pendingThrow.bubble != nullptr; }
    BaseBubbleTurret* m_bubbleTurret() const { return _bubbleTurret.get(); }
    engine::BoxCollider2D* m_boundsDropAnimalCollider() const { return _boundsDropAnimalCollider.get(); }
    const BubbleShuffleBag<BubbleTypeColor>& m_typeColorRandom() const { return _typeColorRandom; }
    bool m_thirdSlotIsLocked() const { return _thirdSlotIsLocked; }

private:
    struct Throw {
        BubbleEntity* bubble = nullptr;
        engine::Vector2 dir;
        engine::Vector3 position;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnGameStart(const Event::OnGameStartEvent& e);
    void OnSceneLayoutFinish(const Event::OnSceneLayoutFinishEvent& e);
    // The aim line takes the front bubble's colour and the board's cell radius.
    void UpdateIndicator() const;
    // A booster bubble made from the factory, or none with the error line.
    BubbleEntity* CreateBooster(BubbleTypeColor typeColor, BubbleSpawnSourceType reason) const;
    // The last bubble of a colour left the board: the colour leaves the bag, the queue and the slots.
    void OnBubbleTypeRunOut(const Event::OnBubbleTypeRunOutEvent& e);
    // A colour new to the board joins the bag.
    void OnAddBubble(BubbleEntity* bubble);
    void OnBubbleSlotHasBubble(BaseAmmoSlot* slot);
    // Without the auto fill, the front slot is refilled once the shot has attached.
    void OnPlayerBubbleAttached(BubbleEntity* bubble);
    // Armed, the next bubble placed in the second slot goes on to a free front slot, once.
    void ArmSecondSlotFillComplete();
    void OnSecondSlotFillComplete(BaseAmmoSlot* slot);
    // Tells the screen what a slot now holds (none after a shot).
    void OnBubbleAmmoSwitch(BubbleSlotName order, BubbleEntity* bubble) const;
    // Gives a loaded regular bubble whose colour left the bag a colour from it.
    void RecolourLoadedAmmo(BubbleEntity* bubble);

    // The next shot's kind, or none.
    bool PopAmmo(BubbleTypeColor& shot);
    engine::Routine DelayShoot();
    void ReleaseThrow();

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<UIBubbleQueueCount> _uiQueueCount;  // the play screen's, when it has one
    std::array<engine::Ref<BaseAmmoSlot>, static_cast<int>(BubbleSlotName::Max)> _ammoSlots;
    BubbleShuffleBag<BubbleTypeColor> _typeColorRandom;
    std::list<BubbleTypeColor> m_ammoStack;  // the head is the next shot
    int m_ammoVirtualCount = 0;
    bool _thirdSlotIsLocked = true;  // nothing unlocks it
    bool m_autoReload = false;       // off until the shooter is shown
    bool m_emptyBagReported = false;
    engine::RoutineHandle m_delayShoootTimer;
    Throw m_pendingThrow;
};

}  // namespace KelvoGame::Bubble::Play
