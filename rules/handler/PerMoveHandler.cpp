/*
 * Gives the per-move handlers a shared test for a missed shot and access to the shown bubbles of a
 * type. The test relies on the match being resolved already and on LastGameHandler not yet having
 * cleared the turn.
 */
#include "rules/handler/PerMoveHandler.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/GameContext.h"
#include "board/GameFactory.h"

namespace KelvoGame::Bubble::Play {

bool PerMoveHandler::IsMissedMove() const {
    if (!m_gameContext) return false;
    const GameContext& context = *m_gameContext;
    if (!context.m_isPlayerMove || !context.m_bubbleEffectQueue.empty()) return false;
    const BubbleEntity* bubble = context.m_curProcessingEffectBubble;
    // A rainbow or any other special shot that is still current is not a miss, even if it hit
    // nothing.
    return !bubble ||
           (bubble->m_bubbleType() == BubbleType::RegularBubble && bubble->m_effectedBubbleList.empty());
}

const List<BubbleEntity*>* PerMoveHandler::VisibleBubbles(BubbleType::Type type) const {
    const GameFactory* factory = m_bubbleFactory.get();
    const BubbleController* controller = factory ? factory->GetBubbleControllerByBubbleType(type) : nullptr;
    return controller ? &controller->m_visibleBubbleList : nullptr;
}

}  // namespace KelvoGame::Bubble::Play
