/*
 * Checks that the graphic's bubble is still attached and visible, then books the follow-up with
 * the manager; it does not remove the bubble itself.
 */
#include "goals/LMKillAction.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "goals/LevelModifyManager.h"

namespace KelvoGame::Bubble::Play {

std::shared_ptr<LMKillAction> LMKillAction::Create(BubbleGraphic* graphic) {
    auto action = std::make_shared<LMKillAction>();
    action->magicBubble = graphic;
    return action;
}

void LMKillAction::DoAction() {
    const BubbleGraphic* graphic = magicBubble.get();
    const BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
    LevelModifyManager* manager = levelModifyManager.get();
    if (!bubble || !bubble->IsAttachedAndVisible() || !manager) {
        // OnStart has set success to true, so each early way out must clear it for the manager to
        // call OnFail.
        SetIsSuccess(false);
        return;
    }
    manager->RequestUpdateHangBubble(kFollowUpDelay);
    manager->RequestUpdateLevelScroll(kFollowUpDelay);
}

}  // namespace KelvoGame::Bubble::Play
