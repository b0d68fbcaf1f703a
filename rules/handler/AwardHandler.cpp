/*
 * Raises the award event for an unhandled Award3Bubble, then sets m_isHandled so that handlers
 * called later this frame pass it by.
 */
#include "rules/handler/AwardHandler.h"

#include "board/BubbleEntity.h"
#include "board/GameContext.h"

namespace KelvoGame::Bubble::Play {

void AwardHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* award = m_gameContext->m_curProcessingEffectBubble;
    if (!award || m_gameContext->m_isHandled || award->m_bubbleType() != BubbleType::Award3Bubble) return;
    m_gameContext->TriggerAwardBubbleEvent(award);
    m_gameContext->m_isHandled = true;
}

}  // namespace KelvoGame::Bubble::Play
