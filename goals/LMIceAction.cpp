#include "goals/LMIceAction.h"

#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/GamePlayScene.h"
#include "core/ListPool.h"
#include "goals/LevelModifyManager.h"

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

void LMIceAction::DoAction() {
    matchList = ListPool<BubbleEntity*>::Get();
    const GamePlayScene* scene = bubbleGame.get();
    if (BubbleFinder* finder = scene ? scene->m_bubbleFinder() : nullptr)
        finder->FindBubbleCanbeLava(*m_bubbleLogic, nullptr, *matchList, MatchRequiredNum, true);
    OnPreMatchEvent.Raise();
    if (matchList->empty()) {
        SetIsSuccess(false);
        return;
    }
    if (LevelModifyManager* manager = levelModifyManager.get()) {
        manager->RequestUpdateHangBubble(kFollowUpDelay);
        manager->RequestUpdateLevelScroll(kFollowUpDelay);
    }
}

void LMIceAction::OnComplete() {
    LevelModifyAction::OnComplete();
    if (matchList) ListPool<BubbleEntity*>::Release(matchList);
    matchList = nullptr;
}

}  // namespace KelvoGame::Bubble::Play
