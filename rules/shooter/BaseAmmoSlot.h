#pragma once
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "rules/BubbleSlotName.h"

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble {
class BubbleEntity;
}

namespace KelvoGame::Bubble::Play {

// One place at the turret that holds a loaded bubble. It places a bubble at once (fill) or sends its
// bubble to its target slot (drop); while a bubble travels, the sender and the receiver are both busy.
// The shooter manager decides what goes where; a slot only carries it out and says when it is done.
class BaseAmmoSlot : public engine::Behaviour {
public:
    engine::Event<BaseAmmoSlot*> m_onFillCompleteEvent;
    engine::Event<BaseAmmoSlot*> m_onDropCompleteEvent;
    engine::Event<BaseAmmoSlot*> m_onHasBubbleEvent;  // by fill or by drop
    engine::Ref<engine::Transform> m_movingRootTr;    // parent of travelling bubbles; set by the scene
    engine::Ref<BaseAmmoSlot> m_targetBubbleSlot;     // where a drop goes; set by the scene
    float m_moveDuration = 0.5f;                      // seconds; the moves go by speed
    bool m_requestFillBubble = false;                 // a fill met this slot busy

    virtual BubbleSlotName m_order() const = 0;
    BubbleEntity* m_bubble() const { return _bubble; }
    BubbleEntity* m_incomingBubble() const { return _incomingBubble; }
    BubbleEntity* m_dropingBubble() const { return _dropingBubble; }
    bool IsBusy() const { return _incomingBubble || _dropingBubble; }
    engine::Vector3 m_position() const;

    // Places a bubble here at once.
    void FillSlot(BubbleEntity* bubble, float speed);
    // Sends a bubble to the target slot: the one given, or the one held.
    virtual void FillTargetSlot(BubbleEntity* bubble, float speed) = 0;
    // Takes the held bubble out; nothing moves.
    BubbleEntity* ConsumeAmmo();
    // On the receiving slot: a bubble is on its way, then it arrived.
    void OnStartDropBubble(BubbleEntity* bubble) { _incomingBubble = bubble; }
    void OnFinishDropBubble();

protected:
    void OnFillComplete();
    // The sender's end of a drop.
    void OnDropComplete();
    // Hangs the bubble's graphic in this slot, at unit scale.
    void Hold(BubbleEntity& bubble);

    BubbleEntity* _bubble = nullptr;
    BubbleEntity* _incomingBubble = nullptr;
    BubbleEntity* _dropingBubble = nullptr;
};

}  // namespace KelvoGame::Bubble::Play
