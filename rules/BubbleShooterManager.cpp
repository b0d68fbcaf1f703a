/*
 * Feeds and fires the turret. A shot comes from m_ammoStack or, when that is empty, as a colour
 * drawn from _typeColorRandom and paid for out of m_ammoVirtualCount; InstanceTopAmmoInQueue turns
 * it into a bubble. Update loads that into the second slot, and AutoFillTargetUpdate passes it on
 * to the slot's target. ShootWithFirstSlot takes the front bubble and holds it in m_pendingThrow
 * until ReleaseThrow sends it through ShootBubble, which is also open to shots that do not come
 * from the slot. Board events keep the colour bag in step with the colours in play.
 */
#include "rules/BubbleShooterManager.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "board/LevelItemFullDefinition.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/PoolExtensions.h"
#include "core/event/play/OnBubbleAmmoSlotSwithEvent.h"
#include "core/event/play/OnBubbleTypeRunOutEvent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/TailParticle.h"
#include "presentation/UIBubbleQueueCount.h"
#include "presentation/UIInGameTopBar.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/GameMode.h"
#include "rules/RandomColorManager.h"
#include "rules/shooter/BaseAmmoSlot.h"
#include "rules/shooter/BaseBubbleTurret.h"
#include "rules/shooter/ShooterIndicator.h"

namespace KelvoGame::Bubble::Play {

void BubbleShooterManager::Awake() {
    for (BaseAmmoSlot* slot : gameObject()->GetComponentsInChildren<BaseAmmoSlot>(true)) {
        const int order = static_cast<int>(slot->m_order());
        // A slot whose order is Max or above has no place in the table and is left out; of two
        // with the same order the later one found stays.
        if (order < static_cast<int>(BubbleSlotName::Max)) _ammoSlots[static_cast<std::size_t>(order)] = slot;
    }
}

void BubbleShooterManager::Start() {
    m_gameLevel = CachedComponent<GameLevel>::Instance();
    // The counter is optional: without the screen or its top bar, UpdateQueueCountLabel still
    // raises its event.
    if (const GamePlayUIManager* screen = CachedComponent<GamePlayUIManager>::Instance())
        if (const UIInGameTopBar* bar = screen->m_topBar()) _uiQueueCount = bar->m_bubbleQueueCount;
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Subscribe(this, &BubbleShooterManager::OnGameStart);
    bus.Subscribe(this, &BubbleShooterManager::OnBubbleTypeRunOut);
    bus.Subscribe(this, &BubbleShooterManager::OnSceneLayoutFinish);
    if (m_gameLevel) m_gameLevel->m_onAddBubbleEvent.Subscribe(this, &BubbleShooterManager::OnAddBubble);
    GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(this, &BubbleShooterManager::OnPlayerBubbleAttached);
    GameEvent::m_onPlayerClickBoosterItem.Subscribe(this, &BubbleShooterManager::OnPlayerClickInventoryItem);
}

void BubbleShooterManager::OnDestroy() {
    EventDispatcher& bus = CurrentEventManager::GetInstance();
    bus.Unsubscribe(this, &BubbleShooterManager::OnGameStart);
    bus.Unsubscribe(this, &BubbleShooterManager::OnBubbleTypeRunOut);
    bus.Unsubscribe(this, &BubbleShooterManager::OnSceneLayoutFinish);
    if (m_gameLevel) m_gameLevel->m_onAddBubbleEvent.Unsubscribe(this, &BubbleShooterManager::OnAddBubble);
    GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(this, &BubbleShooterManager::OnPlayerBubbleAttached);
    GameEvent::m_onPlayerClickBoosterItem.Unsubscribe(this,
                                                      &BubbleShooterManager::OnPlayerClickInventoryItem);
    // These two subscriptions are made outside Start, by ShowShooter and
    // ArmSecondSlotFillComplete, and have to be taken back here as well.
    if (BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First))
        first->m_onHasBubbleEvent.Unsubscribe(this, &BubbleShooterManager::OnBubbleSlotHasBubble);
    if (BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second))
        second->m_onFillCompleteEvent.Unsubscribe(this, &BubbleShooterManager::OnSecondSlotFillComplete);
}

void BubbleShooterManager::OnPlayerBubbleAttached(BubbleEntity*) {
    // With m_autoFillTarget set, Update tries this every frame; otherwise a player's bubble
    // attaching to the board is one of the moments that move the second bubble up.
    if (!m_autoFillTarget) AutoFillTargetUpdate();
}

void BubbleShooterManager::ArmSecondSlotFillComplete() {
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    if (!second) return;
    // Removing before adding leaves one registration however often this is called, and several
    // callers may arm it before the slot fills.
    second->m_onFillCompleteEvent.Unsubscribe(this, &BubbleShooterManager::OnSecondSlotFillComplete);
    second->m_onFillCompleteEvent.Subscribe(this, &BubbleShooterManager::OnSecondSlotFillComplete);
}

void BubbleShooterManager::OnSecondSlotFillComplete(BaseAmmoSlot* slot) {
    // The handler serves one fill. The next one needs ArmSecondSlotFillComplete again.
    slot->m_onFillCompleteEvent.Unsubscribe(this, &BubbleShooterManager::OnSecondSlotFillComplete);
    AutoFillTargetUpdate();
}

void BubbleShooterManager::OnBubbleSlotHasBubble(BaseAmmoSlot* slot) {
    OnBubbleAmmoSwitch(slot->m_order(), slot->m_bubble());
}

void BubbleShooterManager::OnBubbleAmmoSwitch(BubbleSlotName order, BubbleEntity* bubble) const {
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // Listeners get a null colorInfo for an empty slot, for a colourless bubble and when there are
    // no settings.
    const BubbleColorMap* colorInfo = settings && bubble && bubble->m_bubbleColor != BubbleColor::None
                                          ? settings->getBubbleColorInfo(bubble->m_bubbleColor)
                                          : nullptr;
    if (order == BubbleSlotName::First) UpdateIndicator();
    CurrentEventManager::Publish(Event::OnBubbleAmmoSlotSwithEvent{order, bubble, colorInfo});
}

void BubbleShooterManager::UpdateIndicator() const {
    ShooterIndicator* indicator = m_shooterIndicator.get();
    const BubbleEntity* front = GetBubbleAmmoInSlot(BubbleSlotName::First);
    // With the front slot empty the indicator keeps the colour it had.
    if (!indicator || !front) return;
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    const BubbleColorMap* colorInfo = settings && front->m_bubbleColor != BubbleColor::None
                                          ? settings->getBubbleColorInfo(front->m_bubbleColor)
                                          : nullptr;
    // A front bubble without colour data, such as a colourless booster, gives a white indicator.
    indicator->setColor(colorInfo ? colorInfo->realColor : engine::Color::white());
    if (m_gameLevel) indicator->set_bubbleRadius(m_gameLevel->m_cellRadius());
}

void BubbleShooterManager::OnSceneLayoutFinish(const Event::OnSceneLayoutFinishEvent&) {
    engine::Log::Info("add ammo policy");
    // The start point is read once the layout has finished, because DoLayout can move this object
    // and a point taken earlier could be out of date.
    if (ShooterIndicator* indicator = m_shooterIndicator.get())
        indicator->set_startPoint(engine::Vector2(GetFirstSlotPosition()));
}

void BubbleShooterManager::OnBubbleTypeRunOut(const Event::OnBubbleTypeRunOutEvent& e) {
    const GameMode* mode = CachedComponent<GameMode>::Instance();
    const BaseGameTarget* target = mode ? mode->m_gameTarget() : nullptr;
    // The last colour in the bag stays: a bag without colours could deal nothing.
    if (e.typeColor.type != BubbleType::RegularBubble || _typeColorRandom.Count() < 2 ||
        (target && target->m_isTargetAcquired()))
        return;
    _typeColorRandom.RemoveItem(e.typeColor);
    _typeColorRandom.Update();
    // Queued shots of the lost colour become undrawn ones, so the player loses none: a stack of
    // red, blue, red with 5 undrawn shots becomes blue with 7 when red runs out. Their new colours
    // are drawn when they are popped.
    m_ammoVirtualCount += static_cast<int>(std::erase(m_ammoStack, e.typeColor));
    // Each slot on its own: a front bubble of a colour still dealt must not leave the second one with
    // the colour that has gone.
    for (BubbleSlotName order : {BubbleSlotName::First, BubbleSlotName::Second, BubbleSlotName::Third}) {
        // A slot that holds no bubble yet may have one on its way, and that one needs the new
        // colour just as much.
        if (const BaseAmmoSlot* slot = GetBubbleAmmoSlot(order))
            RecolourLoadedAmmo(slot->m_bubble() ? slot->m_bubble() : slot->m_dropingBubble());
    }
    UpdateIndicator();
}

// Boosters and bubbles whose colour is still in the bag keep what they have, and once the level
// has a result nothing is recoloured. The caller must have removed the lost colour from the bag
// first, or HasItem would still find it.
void BubbleShooterManager::RecolourLoadedAmmo(BubbleEntity* bubble) {
    const GameState* state = CachedComponent<GameState>::Instance();
    if (!bubble || (state && state->m_resultType() != GameResultType::None) ||
        bubble->m_bubbleType() != BubbleType::RegularBubble ||
        _typeColorRandom.HasItem(bubble->m_typeColor()))
        return;
    const BubbleTypeColor item = _typeColorRandom.NextItem();
    // A draw of another type gives no usable colour, so the bubble keeps its old one.
    if (item.type != BubbleType::RegularBubble) {
        engine::Log::Error("OnBubbleTypeRunOut, bug, cannot get bubble");
        return;
    }
    BubbleEntityExtension::ChangeColor(*bubble, item.color, true);
}

// Brings a colour back into the bag when a regular bubble of it joins the loaded board. Bubbles
// added during loading are passed over; OnGameStart builds the bag from the level's mapped
// colours.
void BubbleShooterManager::OnAddBubble(BubbleEntity* bubble) {
    if (!bubble || !m_gameLevel || !m_gameLevel->m_isLevelLoaded() ||
        bubble->m_bubbleType() != BubbleType::RegularBubble ||
        _typeColorRandom.HasItem(bubble->m_typeColor()))
        return;
    _typeColorRandom.Add(bubble->m_typeColor(), 1);
    _typeColorRandom.Update();
    // The bag has a colour again, so a later empty bag is worth a new report.
    m_emptyBagReported = false;
}

void BubbleShooterManager::OnDropBubble(BubbleType::Type bubbleType, int count) {
    BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    // A special bubble goes straight into the front slot, which must exist, be idle and be empty.
    // In the other cases the award is added to the undrawn shots and gets its colours from the
    // bag.
    if (bubbleType == BubbleType::RegularBubble || !first || first->IsBusy() || first->m_bubble()) {
        // The slots refill from the queue every frame.
        m_ammoVirtualCount += count;
        // The second slot may be filled from these new shots, and its completion then has to move
        // the bubble on to an empty front slot.
        ArmSecondSlotFillComplete();
    } else if (GameFactory* factory = CachedComponent<GameFactory>::Instance()) {
        if (BubbleEntity* bubble =
                factory->CreateBubbleAmmo(bubbleType, BubbleColor::None, BubbleAttrFlagType::None)) {
            bubble->SetSpawnReason(BubbleSpawnSourceType::UserReplenishment);
            first->FillSlot(bubble, 0.0f);
        }
    }
    UpdateQueueCountLabel();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Award_Bubble);
}

void BubbleShooterManager::OnPlayerClickInventoryItem(GameItem::Type item, BubbleType::Type bubbleType,
                                                      bool fromTutorial) {
    BubbleEntity* front = GetBubbleAmmoInSlot(BubbleSlotName::First);
    // The shield works as a toggle on a regular front bubble: a second click takes it off again.
    // It leaves the slots and the queue alone.
    if (item == GameItem::Shield) {
        if (!front || front->m_bubbleType() != BubbleType::RegularBubble) return;
        if (front->HasAttr(BubbleAttrFlagType::Shield))
            BubbleEntityExtension::RemoveShield(*front, true);
        else
            BubbleEntityExtension::AddShield(*front, true);
        return;
    }
    if (bubbleType == BubbleType::None) return;
    const BubbleEntity* second = GetBubbleAmmoInSlot(BubbleSlotName::Second);
    // A special bubble in the second slot refuses the click, since PushBackTopAmmo would put that
    // bubble back into the queue as mere type and colour.
    if (second && second->m_bubbleType() != BubbleType::RegularBubble) return;
    // A bubble placed by the tutorial keeps the front slot until it is used.
    if (front && front->m_spawnSource == BubbleSpawnSourceType::Tutorials) return;
    const BubbleColor::Color color = bubbleType == BubbleType::RegularBubble && m_gameLevel
                                         ? m_gameLevel->m_randomColorManager().GetRandomColor()
                                         : BubbleColor::None;
    // The source matters later: ShootBubble reports an item as consumed for Inventory bubbles,
    // while SwapBubble holds both kinds in the front slot.
    PushBackTopAmmo({bubbleType, color},
                    fromTutorial ? BubbleSpawnSourceType::Tutorials : BubbleSpawnSourceType::Inventory);
}

BubbleEntity* BubbleShooterManager::CreateBooster(BubbleTypeColor typeColor,
                                                  BubbleSpawnSourceType reason) const {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    BubbleEntity* booster =
        factory ? factory->CreateBubbleAmmo(typeColor.type, typeColor.color, BubbleAttrFlagType::None)
                : nullptr;
    if (!booster) {
        engine::Log::Error("can not instance new bubble ", typeColor);
        return nullptr;
    }
    booster->SetSpawnReason(reason);
    return booster;
}

// Puts a booster into the front slot, in one of three ways: before a regular bubble, in place of a
// different booster, or, when the same type is loaded already, by unloading it. False means that
// the slots were missing, busy or empty in front, or that no booster could be made.
bool BubbleShooterManager::PushBackTopAmmo(BubbleTypeColor typeColor, BubbleSpawnSourceType reason) {
    BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    if (!first || !second || first->IsBusy() || second->IsBusy()) {
        engine::Log::Info("pushbackTopAmmo fail");
        return false;
    }
    BubbleEntity* front = first->m_bubble();
    if (!front) return false;
    if (front->m_bubbleType() == BubbleType::RegularBubble) {
        // Made before either slot is touched, so a failure leaves the loaded bubbles where they
        // are.
        BubbleEntity* booster = CreateBooster(typeColor, reason);
        if (!booster) return false;
        first->ConsumeAmmo();
        // The second bubble goes back on top of the queue and the front one waits behind the booster:
        // no shot is lost.
        if (BubbleEntity* next = second->ConsumeAmmo()) {
            // With red in front, blue second and green next in the queue, the booster ends up in
            // front, red second, and the queue reads blue, green. Only type and colour go back;
            // the bubble itself is destroyed and made anew when popped.
            m_ammoStack.push_front(next->m_typeColor());
            BubbleEntityExtension::DestroyBubble(*next);
        }
        second->FillSlot(front, 0.0f);
        first->FillSlot(booster, 0.0f);
        if (booster->m_bubbleType() == BubbleType::FireBubble)
            if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
                animations->ShowBubbleFireAnimation(*booster);
    } else {
        // Read now, because the bubble is destroyed before the types are compared.
        const BubbleType::Type loaded = front->m_bubbleType();
        first->ConsumeAmmo();
        BubbleGraphic* graphic = front->m_bubbleGraphic.get();
        if (TailParticle* trail = graphic ? graphic->GetComponentInChildren<TailParticle>(true) : nullptr) {
            const GameEnv* env = CachedComponent<GameEnv>::Instance();
            // The trail belongs to a pool of its own. It is taken off the graphic, switched off
            // and despawned before the bubble is destroyed, so that it does not go along with the
            // graphic.
            trail->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, true);
            trail->gameObject()->SetActive(false);
            PoolExtensions::Despawn(trail);
        }
        BubbleEntityExtension::DestroyBubble(*front);
        if (loaded == typeColor.type) {
            // The same booster again: it is unloaded and the slots take back their bubbles.
            FillSlots();
        } else if (BubbleEntity* booster = CreateBooster(typeColor, reason)) {
            first->FillSlot(booster, 0.0f);
        } else {
            // The old booster is already gone here, so the slots are refilled before the failure
            // is answered.
            FillSlots();
            return false;
        }
    }
    UpdateQueueCountLabel();
    // Published with whatever the front slot holds now, null included, so listeners and the
    // indicator follow the change.
    OnBubbleAmmoSwitch(BubbleSlotName::First, first->m_bubble());
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Bubble_Swipe, gameObject());
    return true;
}

// Moves everything one place forward: with the front empty and red second, red goes to the front
// and the next queued shot takes its place. The front slot comes first, because handing over its
// bubble is what frees the second one.
void BubbleShooterManager::FillSlots() {
    BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    if (!first || !second) return;
    if (!first->m_bubble()) {
        if (first->IsBusy()) {
            // A busy slot cannot take a bubble now; the flag leaves the request with the slot.
            first->m_requestFillBubble = true;
        } else if (BubbleEntity* next = second->ConsumeAmmo()) {
            first->FillSlot(next, 0.0f);
        }
    }
    if (second->m_bubble()) return;
    if (second->IsBusy()) {
        second->m_requestFillBubble = true;
        return;
    }
    BubbleEntity* shot = InstanceTopAmmoInQueue();
    if (!shot) return;
    // The new graphic is set to full size at the second slot's position before the slot takes it
    // over.
    if (BubbleGraphic* graphic = shot->m_bubbleGraphic.get()) {
        graphic->transform()->SetLocalScale(engine::Vector3::one());
        graphic->transform()->SetPosition(second->m_position());
    }
    second->FillSlot(shot, 0.0f);
}

void BubbleShooterManager::OnGameStart(const Event::OnGameStartEvent&) {
    // The bag is rebuilt before any shot can be drawn for the new game, so no colour of the
    // previous one is dealt.
    ResetAmmoProbabilityFromUsedColor();
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    SetVirtualCount(settings && settings->levelDefinition ? settings->levelDefinition->queue : 0);
    for (BubbleSlotName order : {BubbleSlotName::First, BubbleSlotName::Second}) {
        BaseAmmoSlot* slot = GetBubbleAmmoSlot(order);
        // Loaded bubbles count on top of the queue in GetBubbleQueueCount, so two left over from
        // the last game would give the player two extra shots.
        if (BubbleEntity* bubble = slot ? slot->ConsumeAmmo() : nullptr)
            BubbleEntityExtension::DestroyBubble(*bubble);
    }
    UpdateQueueCountLabel();
}

void BubbleShooterManager::ShowShooter() {
    // From here on Update draws shots into the second slot.
    m_autoReload = true;
    if (!m_autoFillTarget) {
        ArmSecondSlotFillComplete();
        // A second slot that is loaded already may raise no further completion, so its bubble is
        // passed on at once.
        if (GetBubbleAmmoInSlot(BubbleSlotName::Second)) AutoFillTargetUpdate();
    }
    if (BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First)) {
        // The same remove-then-add as in ArmSecondSlotFillComplete, so that showing the shooter
        // twice does not register the handler twice.
        first->m_onHasBubbleEvent.Unsubscribe(this, &BubbleShooterManager::OnBubbleSlotHasBubble);
        first->m_onHasBubbleEvent.Subscribe(this, &BubbleShooterManager::OnBubbleSlotHasBubble);
    }
    if (UIBubbleQueueCount* counter = _uiQueueCount.get()) counter->gameObject()->SetActive(true);
    UpdateQueueCountLabel();
}

void BubbleShooterManager::Update() {
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    // The busy test comes before the draw, as a shot taken from the queue needs a slot ready to
    // receive it.
    if (m_autoReload && second && !second->m_bubble() && !second->IsBusy()) {
        if (BubbleEntity* bubble = InstanceTopAmmoInQueue()) second->FillSlot(bubble, 0.0f);
    }
    if (m_autoFillTarget) AutoFillTargetUpdate();
}

void BubbleShooterManager::AutoFillTargetUpdate() {
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    BaseAmmoSlot* target = second ? second->m_targetBubbleSlot.get() : nullptr;
    // Nothing moves unless the second slot holds a bubble and its target is both empty and idle,
    // which makes it harmless to call this every frame.
    if (!second || !second->m_bubble() || !target || target->m_bubble() || target->IsBusy()) return;
    second->FillTargetSlot(nullptr, 0.0f);
}

void BubbleShooterManager::ResetAmmoProbabilityFromUsedColor() {
    // Starts from an empty bag, so colours of an earlier game do not linger. Without a level it
    // stays empty, and PopAmmo then holds the undrawn shots back.
    _typeColorRandom = {};
    m_emptyBagReported = false;
    if (!m_gameLevel) return;
    for (BubbleColor::Color color : m_gameLevel->m_randomColorManager().m_mappedColor()) {
        if (color != BubbleColor::None) _typeColorRandom.Add({BubbleType::RegularBubble, color}, 1);
    }
    _typeColorRandom.Update();
}

void BubbleShooterManager::GetPossibleColor(List<BubbleColor::Color>& colors) const {
    // Drawing here would shift the colours the player is dealt next.
    for (const BubbleTypeColor& item : _typeColorRandom.Items())
        colors.push_back(item.color);
}

// Makes count the whole queue: shots put back on the stack earlier are dropped.
void BubbleShooterManager::SetVirtualCount(int count) {
    m_ammoVirtualCount = count;
    m_ammoStack.clear();
}

// Shots on the stack go first and cost nothing more, as they were paid for when first drawn. With
// blue stacked and 3 undrawn shots, the first call gives blue and leaves 3; the second draws a
// colour and leaves 2.
bool BubbleShooterManager::PopAmmo(BubbleTypeColor& shot) {
    if (!m_ammoStack.empty()) {
        shot = m_ammoStack.front();
        m_ammoStack.pop_front();
        return true;
    }
    if (m_ammoVirtualCount <= 0) return false;
    // Without a colour to give, the shot stays in the queue: taking it would lose the player a shot.
    if (_typeColorRandom.Count() == 0) {
        // Update may ask again every frame, so the flag limits the error to one line until the bag
        // changes.
        if (!m_emptyBagReported) engine::Log::Error("m_typeColorRandom is 0");
        m_emptyBagReported = true;
        return false;
    }
    --m_ammoVirtualCount;
    shot = _typeColorRandom.NextItem();
    return true;
}

// Null means either that the queue gave nothing or that no bubble could be made, so callers have
// to test the result.
BubbleEntity* BubbleShooterManager::InstanceTopAmmoInQueue() {
    BubbleTypeColor shot;
    if (!PopAmmo(shot)) return nullptr;
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    BubbleEntity* bubble =
        factory ? factory->CreateBubbleAmmo(shot.type, shot.color, BubbleAttrFlagType::None) : nullptr;
    if (!bubble) engine::Log::Error("can not instance new bubble ", shot);
    return bubble;
}

int BubbleShooterManager::GetBubbleQueueCount() const {
    int count = m_ammoCount();
    for (BubbleSlotName order : {BubbleSlotName::First, BubbleSlotName::Second}) {
        const BaseAmmoSlot* slot = GetBubbleAmmoSlot(order);
        // A bubble still dropping into a slot has left the queue already; counting it keeps the
        // total from dipping on the way. Five queued shots and two loaded slots make 7.
        if (slot && (slot->m_bubble() || slot->m_dropingBubble())) ++count;
    }
    return count;
}

void BubbleShooterManager::UpdateQueueCountLabel() const {
    const int count = GetBubbleQueueCount();
    if (UIBubbleQueueCount* counter = _uiQueueCount.get()) counter->UpdateCount(count);
    // Raised on every update, even when the number is unchanged or there is no label.
    GameEvent::OnTurretQueueCountChangeEvent(count);
}

BaseAmmoSlot* BubbleShooterManager::GetBubbleAmmoSlot(BubbleSlotName order) const {
    const auto index = static_cast<std::size_t>(order);
    // The bounds test makes an order outside the table answer null, as an unfilled entry does, so
    // callers need one check for both.
    return index < _ammoSlots.size() ? _ammoSlots[index].get() : nullptr;
}

BubbleEntity* BubbleShooterManager::GetBubbleAmmoInSlot(BubbleSlotName order) const {
    const BaseAmmoSlot* slot = GetBubbleAmmoSlot(order);
    return slot ? slot->m_bubble() : nullptr;
}

engine::Vector3 BubbleShooterManager::GetFirstSlotPosition() const {
    const BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    // Without a front slot the shooter's own position stands in.
    return first ? first->m_position() : transform()->position();
}

bool BubbleShooterManager::AmmoIsIdle() const {
    for (BubbleSlotName order : {BubbleSlotName::First, BubbleSlotName::Second}) {
        const BaseAmmoSlot* slot = GetBubbleAmmoSlot(order);
        // A slot that does not exist counts as idle.
        if (slot && slot->IsBusy()) return false;
    }
    return true;
}

void BubbleShooterManager::ShootWithFirstSlot() {
    // A shot needs idle slots, the delay of the last one run out and no throw still waiting; a
    // second throw would overwrite m_pendingThrow and lose its bubble.
    if (!AmmoIsIdle() || m_delayShoootTimer || m_isThrowPending()) return;
    // The delay starts before the slot is looked at, so an attempt with an empty slot has to wait
    // it out too.
    m_delayShoootTimer = StartRoutine(DelayShoot());
    BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    BubbleEntity* bubble = first ? first->ConsumeAmmo() : nullptr;
    if (!bubble) {
        engine::Log::Info("no bubble, wait for load");
        return;
    }
    // Aim and place are taken now: a drag while the character throws must not move the shot.
    const engine::Vector2 dir = _bubbleTurret ? _bubbleTurret->m_shooterDir() : engine::Vector2::up();
    m_pendingThrow = {bubble, dir, first->m_position()};
    // Without a throw animation hooked in, the shot leaves at once.
    if (!m_shooterThrow) {
        ReleaseThrow();
        return;
    }
    // The callback can come after this object has gone; the Ref is tested so that it then does
    // nothing.
    m_shooterThrow([self = engine::Ref<BubbleShooterManager>(this)] {
        if (self) self->ReleaseThrow();
    });
}

void BubbleShooterManager::ReleaseThrow() {
    const Throw shot = m_pendingThrow;
    // Cleared before the shot, so a second release finds no bubble and does nothing.
    m_pendingThrow = {};
    if (shot.bubble) ShootBubble(shot.bubble, shot.dir, kShootSpeed, shot.position, true);
}

engine::Routine BubbleShooterManager::DelayShoot() {
    co_yield engine::Wait::Seconds(m_delayShootTime);
    // An empty handle is what lets ShootWithFirstSlot fire again.
    m_delayShoootTimer = {};
}

// Sends a bubble from the given position, whether it came from the front slot or from the
// punishment volley. The caller must already have taken it out of its slot or the queue, because
// the counts below treat it as gone. False means there was no bubble or it had no graphic.
bool BubbleShooterManager::ShootBubble(BubbleEntity* bubble, engine::Vector2 dir, float speed,
                                       engine::Vector3 position, bool isFromFirstSlot) {
    BubbleGraphic* graphic = bubble ? bubble->m_bubbleGraphic.get() : nullptr;
    if (!graphic) {
        engine::Log::Error("ShootBubble, no bubble to shoot");
        return false;
    }
    engine::Transform* tr = graphic->transform();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // The graphic leaves its slot for the object root, so it no longer moves or scales with the
    // shooter; position and scale are then set outright.
    tr->SetParent(env ? env->m_objectRootTr() : nullptr, true);
    tr->SetPosition(position);
    tr->SetLocalScale(engine::Vector3::one());
    // At most one item is reported per shot: an inventory bubble reports its own type even if it
    // also carries a shield.
    if (bubble->m_spawnSource == BubbleSpawnSourceType::Inventory) {
        CurrentEventManager::Publish(
            Event::OnComsumeInventoryItemEvent{GameItem::Type::None, bubble->m_bubbleType()});
    } else if (bubble->HasAttr(BubbleAttrFlagType::Shield)) {
        CurrentEventManager::Publish(
            Event::OnComsumeInventoryItemEvent{GameItem::Type::Shield, BubbleType::None});
    }
    UpdateQueueCountLabel();
    // The null bubble tells listeners that the front slot is empty.
    if (isFromFirstSlot) OnBubbleAmmoSwitch(BubbleSlotName::First, nullptr);
    BubbleEntityExtension::Shoot(*bubble, dir, speed);
    // Tested after the launch, so the game mode learns of the empty queue with the last bubble
    // already on its way. Shots of a volley can bring this about as well.
    if (GetBubbleQueueCount() == 0) {
        if (GameMode* mode = CachedComponent<GameMode>::Instance()) mode->OnOutOfBubbleAmmo();
    }
    // Turret animation and shot sound belong to the player's own shots; a volley passes false and
    // gets neither.
    if (isFromFirstSlot) {
        if (_bubbleTurret) _bubbleTurret->PlayShootAnim();
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlaySound(Audio::SfxSoundType::sfx_bubble_shoot);
    }
    return true;
}

bool BubbleShooterManager::SwapBubble() {
    BaseAmmoSlot* first = GetBubbleAmmoSlot(BubbleSlotName::First);
    BaseAmmoSlot* second = GetBubbleAmmoSlot(BubbleSlotName::Second);
    if (!first || !second || first->IsBusy() || second->IsBusy()) return false;
    BubbleEntity* front = first->m_bubble();
    BubbleEntity* next = second->m_bubble();
    if (!front || !next) return false;
    const BubbleSpawnSourceType source = front->m_spawnSource;
    // A booster from the inventory or the tutorial, or a front bubble with any attribute such as a
    // shield, must stay in front, so the swap is refused before anything is moved.
    if (source == BubbleSpawnSourceType::Inventory || source == BubbleSpawnSourceType::Tutorials ||
        front->m_attr != 0)
        return false;
    // Both slots are emptied before either bubble is sent on, so neither arrives at a slot that is
    // still occupied.
    first->ConsumeAmmo();
    second->ConsumeAmmo();
    // The slots no longer hold these bubbles, so they are handed over by name;
    // AutoFillTargetUpdate passes null because its bubble is still in the slot.
    first->FillTargetSlot(front, 0.0f);
    second->FillTargetSlot(next, 0.0f);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Bubble_Swipe, gameObject());
    return true;
}

void BubbleShooterManager::DoLayout() {
    const BaseBubbleCollectorManager* collectors = CachedComponent<BaseBubbleCollectorManager>::Instance();
    const BaseBubbleTurret* turret = _bubbleTurret.get();
    // Collectors that use a layout made beforehand leave the shooter where it was placed.
    if (!collectors || collectors->IsUsePreLayout() || !turret) return;
    // The turret's foot an eighth of its height above the collector's top; the shooter is its middle.
    const float height = turret->GetLocalBounds().size().y;
    engine::Transform* tr = transform();
    // With a turret 2 units high and the collectors' top at 1, y becomes 2.25: half the height
    // puts the foot at 1.25, an eighth of 2 above the top. The depth is kept.
    tr->SetLocalPosition(
        {0.0f, collectors->GetCachedBoundsInWorld().max().y + 0.625f * height, tr->localPosition().z});
    tr->SetLocalScale(engine::Vector3::one());
}

}  // namespace KelvoGame::Bubble::Play
