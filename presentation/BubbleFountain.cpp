/*
 * Shoots the player's leftover bubbles up from the turret in timed batches. FountainSequence first
 * empties the two ammo slots and the queue into a pooled list, with every graphic hidden, then
 * shows, places and launches them one by one. For each bubble a separate TouchOnceFalling routine
 * turns the collider on once it starts to drop. _isRunning covers the collecting and firing, not
 * the falling, so those routines can outlast it.
 */
#include "presentation/BubbleFountain.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BaseAmmoSlot.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Keeps the targets off the side edges: a play area from -4 to 4 gives targets between -3 and 3.
constexpr float kSpread = 0.75f;  // of the play area's half width, either side

void ShowGraphic(BubbleEntity& bubble, bool show) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic) return;
    graphic->gameObject()->SetActive(show);
    // Hiding also turns the collider off, but showing does not turn it back on; that is left to
    // TouchOnceFalling.
    if (!show) graphic->EnableCollider(false);
}

}  // namespace

void BubbleFountain::StartFountain() {
    // A second run would draw from the same slots and queue while the first is still firing.
    if (_isRunning) {
        engine::Log::Error("StartFountain is running");
        return;
    }
    StartRoutine(FountainSequence());
}

void BubbleFountain::Take(BubbleEntity* bubble, List<BubbleEntity*>& bubbles) {
    if (!bubble) return;
    // Only regular bubbles join the fountain. A special one left in a slot is destroyed, as it has
    // already been taken out of its slot.
    if (bubble->m_bubbleType() != BubbleType::RegularBubble) {
        BubbleEntityExtension::DestroyBubble(*bubble);
        return;
    }
    ShowGraphic(*bubble, false);
    bubbles.push_back(bubble);
}

engine::Routine BubbleFountain::FountainSequence() {
    _isRunning = true;
    co_yield engine::Wait::NextFrame;
    BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    List<BubbleEntity*>* bubbles = ListPool<BubbleEntity*>::Get();
    engine::Vector3 from;
    if (shooter) {
        from = shooter->GetFirstSlotPosition();
        from.z = 0.0f;
        // The slots are emptied before the queue, so their bubbles are fired first.
        for (BubbleSlotName slot : {BubbleSlotName::First, BubbleSlotName::Second}) {
            if (BaseAmmoSlot* ammo = shooter->GetBubbleAmmoSlot(slot)) Take(ammo->ConsumeAmmo(), *bubbles);
        }
        // The count includes a bubble still on its way between the slots, which the queue cannot give:
        // asking on for it would never end, and the win would wait for ever.
        while (shooter->GetBubbleQueueCount() > 0) {
            BubbleEntity* next = shooter->InstanceTopAmmoInQueue();
            if (!next) break;
            // Hidden until its turn, as later batches wait while earlier ones fly.
            ShowGraphic(*next, false);
            bubbles->push_back(next);
        }
    }
    const engine::Rect area = level ? level->m_playArea() : engine::Rect{};
    engine::Transform* hangRoot = env ? env->m_hangRootTr() : nullptr;
    int fired = 0;
    for (std::size_t i = 0; i < bubbles->size(); ++i) {
        BubbleEntity& bubble = *(*bubbles)[i];
        ShowGraphic(bubble, true);
        if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) {
            graphic->transform()->SetParent(hangRoot, true);
            // Set after the reparenting and in world space, so each bubble starts at the first
            // slot wherever the hang root is.
            graphic->transform()->SetPosition(from);
            graphic->transform()->SetLocalScale(engine::Vector3::one());
        }
        BubbleEntityExtension::OnBubbleHang(bubble);
        const engine::Vector3 target{engine::Random::Range(kSpread * area.xMin(), kSpread * area.xMax()),
                                     area.yMax(), 0.0f};
        Launch(bubble, from, target);
        StartRoutine(TouchOnceFalling(&bubble));
        // The pause comes after every full batch: were kBatchSize 3, it would follow shots 3, 6
        // and 9.
        if (++fired % kBatchSize == 0) co_yield engine::Wait::Seconds(kBatchInterval);
    }
    if (shooter) shooter->UpdateQueueCountLabel();
    // The list goes back to the pool only after the last batch, because the loop reads it across
    // the pauses.
    ListPool<BubbleEntity*>::Release(bubbles);
    _isRunning = false;
}

void BubbleFountain::Launch(BubbleEntity& bubble, engine::Vector3 from, engine::Vector3 target) const {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    engine::Rigidbody2D* body = graphic ? graphic->m_rigidbody2D.get() : nullptr;
    if (!body) return;
    // Only the direction comes from the target; the speed is random within its range, so a bubble
    // need not pass through that point.
    const engine::Vector2 dir = (engine::Vector2(target) - engine::Vector2(from)).normalized();
    body->SetVelocity(dir * engine::Random::Range(velocityRangeFrom, velocityRangeTo));
    // The spin scales with the sideways part of the direction: bubbles going left and right turn
    // opposite ways, and one going straight up hardly turns.
    body->SetAngularVelocity(dir.x * engine::Random::Range(angularVelocityRangeFrom, angularVelocityRangeTo));
    body->SetGravityScale(gravityScale);
    body->SetMass(mass);
    body->SetDrag(drag);
    // Off during the climb, so the bubbles do not hit each other or the board on the way up.
    graphic->EnableCollider(false);
}

engine::Routine BubbleFountain::TouchOnceFalling(BubbleHandle bubble) {
    for (;;) {
        // Looked up again every frame, because the bubble or its graphic can disappear during the
        // wait; the routine then simply ends.
        const BubbleEntity* entity = bubble.get();
        BubbleGraphic* graphic = entity ? entity->m_bubbleGraphic.get() : nullptr;
        const engine::Rigidbody2D* body = graphic ? graphic->m_rigidbody2D.get() : nullptr;
        if (!body) co_return;
        // A negative vertical speed means the bubble has passed its highest point.
        if (body->velocity().y < 0.0f) {
            graphic->EnableCollider(true);
            co_return;
        }
        co_yield engine::Wait::NextFrame;
    }
}

}  // namespace KelvoGame::Bubble::Play
