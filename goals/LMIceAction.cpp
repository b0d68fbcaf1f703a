/*
 * Supplies the base search with a group grown from one bubble, using the finder of the scene the
 * manager has set.
 */
#include "goals/LMIceAction.h"

#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/GamePlayScene.h"

namespace KelvoGame::Bubble::Play {

std::shared_ptr<LMIceAction> LMIceAction::Create(BubbleEntity* attachedBubble, int maxCount) {
    auto action = std::make_shared<LMIceAction>();
    action->m_bubbleLogic = attachedBubble;
    action->MatchRequiredNum = maxCount;
    return action;
}

bool LMIceAction::Condition() {
    return m_bubbleLogic && m_bubbleLogic->m_isAlive();
}

// Dereferences the bubble untested, relying on Condition having passed just before. Without a
// finder the list stays empty, which the base reports as a failure.
void LMIceAction::FindMatches(List<BubbleEntity*>& found) {
    const GamePlayScene* scene = bubbleGame.get();
    if (BubbleFinder* finder = scene ? scene->m_bubbleFinder() : nullptr)
        finder->FindBubbleCanbeLava(*m_bubbleLogic, nullptr, found, MatchRequiredNum, true);
}

}  // namespace KelvoGame::Bubble::Play
