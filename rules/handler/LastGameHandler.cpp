/*
 * Resets the turn fields of the shared game context, after popping a current effect bubble that is
 * still not marked as handled. It has to run after the handlers that read m_isPlayerMove or the
 * current bubbles, since they find nothing to act on once these are cleared.
 */
#include "rules/handler/LastGameHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

void LastGameHandler::Handle() {
    if (!m_gameContext) return;
    GameContext& context = *m_gameContext;
    context.m_isPlayerMove = false;
    if (context.m_curProcessingEffectBubble && !context.m_isHandled)
        DropUnclaimed(*context.m_curProcessingEffectBubble);
    context.m_isHandled = false;
    context.m_curProcessingEffectBubble = nullptr;
    context.m_curPlayerBubble = nullptr;
}

void LastGameHandler::DropUnclaimed(BubbleEntity& bubble) {
    // Logged even for a bubble that is already on its way out; the test below only prevents a
    // second removal.
    engine::Log::Error("Cannot handle " + BubbleType::TypeToName(bubble.m_bubbleType()));
    // Left alone, the bubble would stay on the board for ever as a dud that nothing sets off again.
    if (bubble.m_isDestroyed || bubble.m_isPendingDestroy || bubble.m_isDropping) return;
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->ShowMatchAnimation(bubble, 0.0f);
    else
        BubbleEntityExtension::DestroyBubble(bubble);
}

}  // namespace KelvoGame::Bubble::Play
