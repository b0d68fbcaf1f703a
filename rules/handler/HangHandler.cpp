/*
 * Starts the search for hanging bubbles once the Hang flag is up, the hold time has run out and no
 * effect bubble is current.
 */
#include "rules/handler/HangHandler.h"

#include "board/BubbleFinder.h"
#include "board/GameContext.h"

namespace KelvoGame::Bubble::Play {

void HangHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
}

void HangHandler::Handle() {
    if (!m_gameContext) return;
    GameContext& context = *m_gameContext;
    if ((context.m_dirtyFlag & GameContext::Hang) == 0 && context.m_blockHangDelayTime == 0.0f) return;
    context.m_dirtyFlag |= GameContext::Hang;  // a pending hold keeps the search pending
    if (!HoldRunsOut(context.m_blockHangDelayTime) || context.m_curProcessingEffectBubble) return;
    // Lowered before the search, so a Hang flag raised during UpdateHangBubble is kept for the
    // next pass.
    context.m_dirtyFlag &= ~GameContext::Hang;
    if (m_bubbleFinder) m_bubbleFinder->UpdateHangBubble();
}

}  // namespace KelvoGame::Bubble::Play
