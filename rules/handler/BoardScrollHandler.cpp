/*
 * Turns the Scroll flag on the shared context into one StartScroll call when the hold has run out.
 */
#include "rules/handler/BoardScrollHandler.h"

#include "board/GameContext.h"
#include "board/LevelScroll.h"

namespace KelvoGame::Bubble::Play {

void BoardScrollHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_levelScroll = FindObjectOfType<LevelScroll>();
}

void BoardScrollHandler::Handle() {
    if (!m_gameContext) return;
    // The running game mode reports its kind to the scroll.
    if (m_levelScroll && m_levelScroll->m_gameModeType == GameModeType::WHEEL) return;
    GameContext& context = *m_gameContext;
    // A hold alone is enough: 0.5 without the flag raises it below, so a scroll follows when the
    // hold ends. At -1 the flag stays up and waits.
    if ((context.m_dirtyFlag & GameContext::Scroll) == 0 && context.m_blockScrollDelayTime == 0.0f) return;
    context.m_dirtyFlag |= GameContext::Scroll;
    if (!HoldRunsOut(context.m_blockScrollDelayTime)) return;
    context.m_dirtyFlag &= ~GameContext::Scroll;
    if (m_levelScroll) m_levelScroll->StartScroll();
}

}  // namespace KelvoGame::Bubble::Play
