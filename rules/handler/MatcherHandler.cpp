/*
 * Resolves the colour match for the player's regular or rainbow shot. Handle lets MatchRegular or
 * MatchRainbow collect the group, ends the attaching state, and, if the group is large enough,
 * marks it and raises the match event. The outcome stays in the shot's m_effectedBubbleList, which
 * PerMoveHandler and PunishmentHandler read later in the same pass, so this handler has to run
 * before them.
 */
#include "rules/handler/MatcherHandler.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play {

bool MatcherHandler::CanHandle(const BubbleEntity& bubble) {
    const BubbleType::Type type = bubble.m_bubbleType();
    return type == BubbleType::RegularBubble || type == BubbleType::RainbowBubble;
}

void MatcherHandler::OnFirstEnable() {
    GameHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
}

void MatcherHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* bubble = m_gameContext->m_curProcessingEffectBubble;
    if (!bubble || m_gameContext->m_isHandled || bubble != m_gameContext->m_curPlayerBubble ||
        !CanHandle(*bubble))
        return;
    Handle(*bubble);
    // Set after a miss too; otherwise LastGameHandler would take the shot for an unclaimed effect
    // bubble and pop it.
    m_gameContext->m_isHandled = true;
}

void MatcherHandler::Handle(BubbleEntity& bubble) {
    List<BubbleEntity*>* matchList = ListPool<BubbleEntity*>::Get();
    const bool rainbow = bubble.m_bubbleType() == BubbleType::RainbowBubble;
    if (rainbow)
        MatchRainbow(bubble, *matchList);
    else
        MatchRegular(bubble, *matchList);
    if (bubble.m_isAttachingPlayerBubble) BubbleEntityExtension::OnPlayerBubbleAttachFinish(bubble);
    const int needed = rainbow ? kRainbowMatchCount : kRegularMatchCount;
    // A miss returns before m_effectedBubbleList is written, and an empty list on a regular shot
    // is what IsMissedMove looks for.
    if (static_cast<int>(matchList->size()) < needed) {
        ListPool<BubbleEntity*>::Release(matchList);
        return;
    }
    for (BubbleEntity* matched : *matchList) {
        matched->m_isPendingDestroy = true;
        matched->m_matchType = BubbleMatchType::Color;
        matched->m_matchSequenceId = _matchSequenceId;
    }
    // Raised only after a real match, so all bubbles of one match share an id and a miss uses none
    // up.
    ++_matchSequenceId;
    bubble.m_effectedBubbleList.assign(matchList->begin(), matchList->end());
    ListPool<BubbleEntity*>::Release(matchList);
    m_gameContext->TriggerOnMatchBubbles(&bubble, bubble.m_effectedBubbleList);
}

void MatcherHandler::MatchRegular(BubbleEntity& bubble, List<BubbleEntity*>& matchList) {
    if (!m_bubbleFinder) return;
    m_bubbleFinder->FindMatchBubble(bubble, matchList);
    // A bubble still popping from an earlier match is already scored and already going; taking it
    // again would pop and score it twice.
    std::erase_if(matchList, [&bubble](const BubbleEntity* found) {
        // The shot itself is kept whatever its own flag says. If four bubbles are found and two
        // others are already popping, two remain, which is below three and so a miss.
        return found != &bubble && found->m_isPendingDestroy;
    });
}

void MatcherHandler::MatchRainbow(BubbleEntity& rainbow, List<BubbleEntity*>& matchList) {
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    if (m_bubbleFinder && shooter) {
        List<BubbleColor::Color>* colors = ListPool<BubbleColor::Color>::Get();
        shooter->GetPossibleColor(*colors);
        List<BubbleEntity*>* work = ListPool<BubbleEntity*>::Get();
        for (auto color = colors->begin(); color != colors->end(); ++color) {
            // The bag holds a colour once per entry; a second search would find the same group again.
            if (std::find(colors->begin(), color, *color) != color) continue;
            work->clear();
            // FindMatchBubble searches from the rainbow itself, so the rainbow wears each colour
            // in turn while its groups are looked up.
            BubbleEntityExtension::ChangeColor(rainbow, *color, false);
            m_bubbleFinder->FindMatchBubble(rainbow, *work);
            for (BubbleEntity* found : *work) {
                // Marked as it is taken, so a group reached again under another colour is not taken twice.
                if (found == &rainbow || found->m_isPendingDestroy) continue;
                found->m_isPendingDestroy = true;
                matchList.push_back(found);
            }
        }
        ListPool<BubbleEntity*>::Release(work);
        ListPool<BubbleColor::Color>::Release(colors);
        // Takes off the last colour tried, so the rainbow does not leave the search looking like a
        // regular colour.
        BubbleEntityExtension::ChangeColor(rainbow, BubbleColor::None, false);
    }
    // Added even when no group was found or the finder is missing, so the list holds at least one
    // bubble and a rainbow always reaches its needed count of 1.
    matchList.push_back(&rainbow);
}

}  // namespace KelvoGame::Bubble::Play
