/*
 * Walks the list of visible cells and hands the matching bubbles to the base search, which owns
 * the result list and decides between success and failure.
 */
#include "goals/LMRemoveColorAction.h"

#include "board/BubbleEntity.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceVisibilityManager.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble::Play {

std::shared_ptr<LMRemoveColorAction> LMRemoveColorAction::Create(BubbleColor::Color color) {
    auto action = std::make_shared<LMRemoveColorAction>();
    action->m_targetColor = color;
    return action;
}

void LMRemoveColorAction::FindMatches(List<BubbleEntity*>& found) {
    // Without a visibility manager nothing is found, and the action fails.
    if (GridSpaceVisibilityManager* visibility = CachedComponent<GridSpaceVisibilityManager>::Instance()) {
        for (auto* node = visibility->m_visibleGridSpaceUIList().First(); node; node = node->Next()) {
            BubbleEntity* bubble = node->Value()->m_bubbleEntity;
            // A visible cell may hold no bubble, so the pointer is tested before the type and
            // colour are read.
            if (bubble && bubble->m_isAlive() && bubble->m_bubbleType() == BubbleType::RegularBubble &&
                bubble->m_bubbleColor == m_targetColor)
                found.push_back(bubble);
        }
    }
}

}  // namespace KelvoGame::Bubble::Play
