/*
 * Gathers a colour remover's targets and passes them on with its event. The public Handle checks
 * that the frame's effect bubble is an unhandled remover; the private one filters the tracker's
 * regular bubbles of the remover's target colour.
 */
#include "rules/handler/ColorRemoverHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleTracker.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"

namespace KelvoGame::Bubble::Play {

void ColorRemoverHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* remover = m_gameContext->m_curProcessingEffectBubble;
    if (!remover || m_gameContext->m_isHandled || remover->m_bubbleType() != BubbleType::ColorRemoverBubble)
        return;
    Handle(*remover);
    m_gameContext->m_isHandled = true;
}

void ColorRemoverHandler::Handle(BubbleEntity& starBubble) {
    const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
    const BubbleTracker::BubbleList* stock =
        tracker
            ? tracker->GetBubbleListByType({BubbleType::RegularBubble, starBubble.m_starTargetBubbleColor})
            : nullptr;
    // The list becomes the dart animation's, which gives it back to the pool.
    List<BubbleEntity*>* targets = nullptr;
    // With no tracked bubble of the colour the list stays null; if there are some but all are
    // hidden or dead, it is empty instead.
    if (stock && stock->Count() > 0) {
        targets = ListPool<BubbleEntity*>::Get();
        for (auto* node = stock->First(); node; node = node->Next()) {
            BubbleEntity* bubble = node->Value();
            if (bubble->m_isAlive() && bubble->IsAttachedAndVisible()) targets->push_back(bubble);
        }
    }
    // Raised even without targets, so the remover itself still gets its event.
    m_gameContext->TriggerColorRemove(&starBubble, targets);
}

}  // namespace KelvoGame::Bubble::Play
