#pragma once
#include "board/BubbleColor.h"
#include "board/BubbleHandle.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleController;
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A piece of what one bubble kind does, on the object of that kind's controller. It finds the controller
// when first enabled, subscribes to the per-bubble events it needs and from then on acts for every bubble
// of the kind; all state stays on the bubbles.
class BubbleCtrlBehaviour : public engine::Behaviour {
protected:
    engine::Ref<BubbleController> m_bubbleCtrl;

    virtual void Subscribe(BubbleController& controller) = 0;
    virtual void Unsubscribe(BubbleController& controller) = 0;

    // One hit point off; true when that was its last.
    static bool TakeHitPoint(BubbleEntity& bubble);
    // The bubble goes off as an effect: taken for removal at once and queued for the effect handlers.
    static void QueueAsEffect(BubbleEntity& bubble);
    // Taken for removal at once and destroyed in the next frame, once this frame's readers are done.
    void DestroyNextFrame(BubbleEntity& bubble);
    // The colour's sprite on the graphic's main renderer, which is shown; nothing without a graphic.
    static void PaintColorSprite(BubbleEntity& bubble, BubbleColor::Color color);
    // One unit reached for the level's goal: a freed animal has arrived.
    static void CountForTheGoal();

private:
    void OnEnable() final;
    void OnDestroy() final;
    engine::Routine DestroyNextFrameCoroutine(BubbleHandle bubble);

    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
