#include "rules/handler/LavaHandler.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/GameContext.h"
#include "core/ListPool.h"
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble::Play {

void LavaHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
}

void LavaHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* lava = m_gameContext->m_curProcessingEffectBubble;
    if (!lava || m_gameContext->m_isHandled || lava->m_bubbleType() != BubbleType::LavaBubble ||
        lava != m_gameContext->m_curPlayerBubble)
        return;
    Handle(*lava);
    m_gameContext->m_isHandled = true;
}

void LavaHandler::Handle(BubbleEntity& lavaBubble) {
    BubbleEntity* struck = StruckBubble(lavaBubble);  // before the merge ends and takes the shot away
    List<BubbleEntity*>* burnt = ListPool<BubbleEntity*>::Get();
    if (m_bubbleFinder) m_bubbleFinder->FindBubbleCanbeLava(lavaBubble, struck, *burnt, kMaxBurnt, true);
    if (lavaBubble.m_isAttachingPlayerBubble) BubbleEntityExtension::OnPlayerBubbleAttachFinish(lavaBubble);
    lavaBubble.m_effectedBubbleList.assign(burnt->begin(), burnt->end());
    ListPool<BubbleEntity*>::Release(burnt);
    m_gameContext->TriggerLavaBubbleEvent(&lavaBubble, lavaBubble.m_effectedBubbleList);
}

BubbleEntity* LavaHandler::StruckBubble(BubbleEntity& lavaBubble) {
    const BubbleEntity* shot = lavaBubble.m_fromBubbleAmmo;
    const BubbleGraphic* graphic = shot ? shot->m_bubbleGraphic.get() : nullptr;
    const BubbleAmmoMovement* movement = graphic ? graphic->m_movement.get() : nullptr;
    BubbleEntity* struck = movement ? movement->m_hitBubble : nullptr;
    if (!struck || !m_bubbleFinder) return nullptr;
    // The shot may have waited for queued effects, and the bubble it struck be gone and its record
    // reused elsewhere on the board: the burn would then start far from the lava.
    List<BubbleEntity*>* touching = ListPool<BubbleEntity*>::Get();
    m_bubbleFinder->GetNeighborItem(lavaBubble, *touching, false, true);
    const bool touches = std::ranges::find(*touching, struck) != touching->end();
    ListPool<BubbleEntity*>::Release(touching);
    return touches ? struck : nullptr;
}

}  // namespace KelvoGame::Bubble::Play
