/*
 * Judges the match of the player's regular shot by the list MatcherHandler left on it. A shield on
 * the shot is removed; without one, the punishment bubbles in the list are counted and reported to
 * the context.
 */
#include "rules/handler/PunishmentHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameContext.h"

namespace KelvoGame::Bubble::Play {

void PunishmentHandler::Handle() {
    if (!m_gameContext) return;
    const GameContext& context = *m_gameContext;
    // A match that also set an effect off is not looked at for punishment.
    if (!context.m_isPlayerMove || !context.m_bubbleEffectQueue.empty()) return;
    BubbleEntity* bubble = context.m_curProcessingEffectBubble;
    if (!bubble || bubble != context.m_curPlayerBubble) return;
    // m_isHandled is deliberately not a condition here: MatcherHandler has already set it for the
    // shot being judged.
    Handle(*bubble);
}

void PunishmentHandler::Handle(BubbleEntity& playerBubble) {
    if (playerBubble.m_bubbleType() != BubbleType::RegularBubble || playerBubble.m_effectedBubbleList.empty())
        return;
    if (playerBubble.HasAttr(BubbleAttrFlagType::Shield)) {
        BubbleEntityExtension::RemoveShield(playerBubble, true);
    } else {
        int count = 0;
        for (const BubbleEntity* matched : playerBubble.m_effectedBubbleList)
            count += matched->HasAttr(BubbleAttrFlagType::Punishment) ? 1 : 0;
        // Two punishment bubbles in the match give 2 * 3 = 6; with none, no event is raised.
        if (count * PUNISHMENT_RATIO > 0) m_gameContext->TriggerOnBubblePunishment(count * PUNISHMENT_RATIO);
    }
    m_gameContext->m_isHandled = true;
}

}  // namespace KelvoGame::Bubble::Play
