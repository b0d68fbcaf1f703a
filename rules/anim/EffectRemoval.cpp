/*
 * Helpers for effects that remove bubbles: CopyPending filters a list into pooled handles, and
 * Remove lets the bubble's behaviours act first, then pops it, or destroys it outright when there
 * is no animation manager.
 */
#include "rules/anim/EffectRemoval.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/ListPool.h"
#include "engine/runtime/Log.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play::Anim::EffectRemoval {

List<BubbleHandle>* CopyPending(const List<BubbleEntity*>& bubbles) {
    List<BubbleHandle>* copy = ListPool<BubbleHandle>::Get();
    for (BubbleEntity* bubble : bubbles) {
        if (bubble->m_isPendingDestroy)
            copy->push_back(bubble);
        else
            engine::Log::Error("match a Not busy bubble??");
    }
    return copy;
}

void Remove(BubbleAnimationManager* animations, BubbleEntity& bubble, BubbleType::Type otherType,
            float delay) {
    // True means the removal has been dealt with; going on would take the bubble off twice.
    if (BubbleEntityExtension::TriggerRemovedByOther(bubble, otherType)) return;
    if (animations)
        animations->ShowMatchAnimation(bubble, delay);
    else
        BubbleEntityExtension::DestroyBubble(bubble);
}

}  // namespace KelvoGame::Bubble::Play::Anim::EffectRemoval
