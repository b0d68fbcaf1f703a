/*
 * Fills the slot for the frame's effect bubble, which the effect handlers then read; a filled slot
 * or a handled frame is left alone.
 */
#include "rules/handler/DispatchHandler.h"

#include "board/GameContext.h"

namespace KelvoGame::Bubble::Play {

void DispatchHandler::Handle() {
    if (!m_gameContext) return;
    GameContext& context = *m_gameContext;
    if (context.m_curProcessingEffectBubble || context.m_isHandled) return;
    if (context.m_curPlayerBubble) {
        // The queue isn't touched here, so waiting effects keep their order.
        context.m_curProcessingEffectBubble = context.m_curPlayerBubble;
    } else if (!context.m_bubbleEffectQueue.empty()) {
        context.m_curProcessingEffectBubble = context.m_bubbleEffectQueue.front();
        context.m_bubbleEffectQueue.pop();
    }
}

}  // namespace KelvoGame::Bubble::Play
