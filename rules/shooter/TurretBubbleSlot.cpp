/*
 * Moves a bubble from this slot to its target slot. FillTargetSlot checks that both slots are
 * ready and marks the drop as running, then DropBubble tweens the graphic over several frames and
 * reports completion. The speed argument is ignored in favour of _dropSpeed.
 */
#include "rules/shooter/TurretBubbleSlot.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kPathResolution = 10;

}  // namespace

void TurretBubbleSlot::FillTargetSlot(BubbleEntity* bubble, float) {
    if (_dropingBubble) {
        engine::Log::Error("Dropping");
        return;
    }
    BaseAmmoSlot* target = m_targetBubbleSlot.get();
    // The caller tries again on a later frame.
    if (!target || target->m_bubble() || target->m_incomingBubble()) return;
    // A bubble passed in needs this slot empty; null means the slot's own bubble, so there must be
    // one.
    if (bubble ? _bubble != nullptr : _bubble == nullptr) {
        engine::Log::Error("Error");
        return;
    }
    if (!bubble) bubble = ConsumeAmmo();
    // Set before the routine starts, so that another call during the drop is refused.
    _dropingBubble = bubble;
    StartRoutine(DropBubble(bubble));
}

engine::Routine TurretBubbleSlot::DropBubble(BubbleEntity* bubble) {
    BaseAmmoSlot* target = m_targetBubbleSlot.get();
    target->OnStartDropBubble(bubble);
    if (BubbleGraphic* graphic = bubble->m_bubbleGraphic.get()) {
        engine::Transform* tr = graphic->transform();
        tr->SetParent(m_movingRootTr ? m_movingRootTr.get() : transform(), true);
        tr->SetLocalScale(engine::Vector3::one());
        const engine::Vector3 local = tr->localPosition();
        tr->SetLocalPosition({local.x, local.y, 0.0f});
        engine::Vector3 end = target->m_position();
        // Read after the local z was cleared, so the path keeps the graphic's depth and moves in x
        // and y alone.
        end.z = tr->position().z;
        const engine::Tweener move =
            engine::DOPath(tr, {end}, _dropSpeed, engine::PathType::CatmullRom, kPathResolution)
                .SetSpeedBased();
        // Polled here, not captured in a waiting predicate: g++ 12 destroys a yielded temporary's
        // captures twice, and the tween's last reference with them.
        while (move.IsActive())
            co_yield engine::Wait::NextFrame;
    }
    // Without a graphic there is nothing to wait for, and the drop completes at once.
    OnDropComplete();
}

}  // namespace KelvoGame::Bubble::Play
