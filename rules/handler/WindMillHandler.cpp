/*
 * Raises one move event for each shown windmill when the player's shot counts as a move. Unlike
 * the handlers built on IsMissedMove, it does not ask whether the shot matched, so a regular shot
 * turns the windmills either way.
 */
#include "rules/handler/WindMillHandler.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/GameContext.h"
#include "board/GameFactory.h"
#include "core/ListPool.h"

namespace KelvoGame::Bubble::Play {

void WindMillHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    // Without a factory the controller stays null, and Handle then returns at once.
    if (m_bubbleFactory)
        m_windMillController = m_bubbleFactory->GetBubbleControllerByBubbleType(BubbleType::WindMillBubble);
}

void WindMillHandler::Handle() {
    const BubbleController* controller = m_windMillController.get();
    if (!m_gameContext || !m_gameContext->m_isPlayerMove || !controller ||
        controller->m_visibleBubbleList.empty())
        return;
    const BubbleEntity* bubble = m_gameContext->m_curProcessingEffectBubble;
    // No current bubble, as when the shot died on contact, still lets the windmills turn; a
    // rainbow or other special one stops them.
    if (bubble && (bubble->m_bubbleType() != BubbleType::RegularBubble ||
                   bubble->m_effectTriggerSourceType != BubbleEffectTriggerSourceType::Shooting))
        return;
    // A copy: a turn that starts may show or hide cells of the list while it is walked.
    List<BubbleEntity*>* windmills = ListPool<BubbleEntity*>::Get();
    windmills->assign(controller->m_visibleBubbleList.begin(), controller->m_visibleBubbleList.end());
    for (BubbleEntity* windmill : *windmills)
        m_gameContext->TriggerOnWindmillMoveEvent(windmill);
    ListPool<BubbleEntity*>::Release(windmills);
}

}  // namespace KelvoGame::Bubble::Play
