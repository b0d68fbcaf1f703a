/*
 * Ends the level once a neighbour's removal leaves the bubble with no neighbour that the finder
 * still counts. The bubble is marked first, then shooting is blocked, the mode finishes its shots
 * and is told a result is near, and the win animation starts. The last three are looked up
 * separately, so a missing one skips just its own step.
 */
#include "rules/bubblectrl/BubbleCtrl_SaveGhost.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "core/CachedComponent.h"
#include "rules/GameMode.h"
#include "rules/GhostAnimation.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_SaveGhost::Subscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Subscribe(this, &BubbleCtrl_SaveGhost::OnRemoveNeighborBubble);
}

void BubbleCtrl_SaveGhost::Unsubscribe(BubbleController& controller) {
    controller.m_onNeighborBubbleRemovedEvent.Unsubscribe(this,
                                                          &BubbleCtrl_SaveGhost::OnRemoveNeighborBubble);
}

void BubbleCtrl_SaveGhost::OnRemoveNeighborBubble(BubbleEntity* bubble, BubbleEntity*) {
    // One move can take several neighbours, each raising this event; the mark lets the win run
    // once.
    if (bubble->m_isPendingDestroy) return;
    BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance();
    if (finder && finder->HasNeighborItem(*bubble, false, true)) return;
    bubble->m_isPendingDestroy = true;
    if (LogicManager* logic = CachedComponent<LogicManager>::Instance())
        logic->m_shootLogic().Block(ShootLogic::GhostWin);
    if (GameMode* mode = CachedComponent<GameMode>::Instance()) {
        mode->FinishAllShootingBubble();
        mode->SetGameAboutToHasGameResult();
    }
    if (GhostAnimation* flight = CachedComponent<GhostAnimation>::Instance()) flight->ShowWinAnim(*bubble);
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
