/*
 * Tells which bubbles go off by themselves and queues them by pointer, so a bubble must outlive
 * its wait in the queue.
 */
#include "rules/handler/EffectChain.h"

#include "board/BubbleEntity.h"
#include "board/GameContext.h"

namespace KelvoGame::Bubble::Play {

bool EffectChain::IsChainType(BubbleType::Type type) {
    return type == BubbleType::LightBubble || type == BubbleType::SmallBombBubble ||
           type == BubbleType::Award3Bubble;
}

void EffectChain::SetOff(GameContext& context, BubbleEntity& bubble) {
    bubble.m_isPendingDestroy = true;
    context.m_bubbleEffectQueue.push(&bubble);
}

}  // namespace KelvoGame::Bubble::Play
