/*
 * Carries out the parts of filling and dropping that slots share, with events telling listeners
 * when a bubble is held or a move is done. A drop ends on the sender, which passes the arrival on
 * to its target slot.
 */
#include "rules/shooter/BaseAmmoSlot.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {

engine::Vector3 BaseAmmoSlot::m_position() const {
    return transform()->position();
}

void BaseAmmoSlot::FillSlot(BubbleEntity* bubble, float) {
    // A held or travelling bubble is not overwritten; the refused fill raises no event.
    if (!bubble || _bubble || IsBusy()) {
        engine::Log::Error("error");
        return;
    }
    _bubble = bubble;
    OnFillComplete();
}

// Null when the slot is empty. The bubble's graphic stays where it hangs.
BubbleEntity* BaseAmmoSlot::ConsumeAmmo() {
    BubbleEntity* bubble = _bubble;
    _bubble = nullptr;
    return bubble;
}

void BaseAmmoSlot::OnFinishDropBubble() {
    if (!_incomingBubble) {
        engine::Log::Error("error");
        return;
    }
    _bubble = _incomingBubble;
    _incomingBubble = nullptr;
    Hold(*_bubble);
    m_onHasBubbleEvent(this);
}

void BaseAmmoSlot::OnFillComplete() {
    Hold(*_bubble);
    m_onHasBubbleEvent(this);
    m_onFillCompleteEvent(this);
}

void BaseAmmoSlot::OnDropComplete() {
    // Cleared before the target and the listeners are told, so they find this slot no longer
    // dropping.
    _dropingBubble = nullptr;
    if (BaseAmmoSlot* target = m_targetBubbleSlot.get()) target->OnFinishDropBubble();
    m_onDropCompleteEvent(this);
}

void BaseAmmoSlot::Hold(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic) return;
    engine::Transform* tr = graphic->transform();
    tr->SetParent(transform(), false);
    tr->SetLocalPosition(engine::Vector3::zero());
    tr->SetLocalScale(engine::Vector3::one());
}

}  // namespace KelvoGame::Bubble::Play
