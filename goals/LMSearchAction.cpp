/*
 * Borrows a pooled list for the search and keeps it until completion, so listeners can read the
 * result.
 */
#include "goals/LMSearchAction.h"

#include "core/ListPool.h"
#include "goals/LevelModifyManager.h"

namespace KelvoGame::Bubble::Play {

void LMSearchAction::DoAction() {
    matchList = ListPool<BubbleEntity*>::Get();
    FindMatches(*matchList);
    // Raised before the empty test, so it also announces a search that found nothing.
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

void LMSearchAction::OnComplete() {
    // The base raises onEventComplete, so it goes first, while matchList is still valid.
    LevelModifyAction::OnComplete();
    if (matchList) ListPool<BubbleEntity*>::Release(matchList);
    matchList = nullptr;
}

}  // namespace KelvoGame::Bubble::Play
