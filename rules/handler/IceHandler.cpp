/*
 * Freezes at most one bubble per missed move. Handle gathers the ice bubbles able to spread,
 * visits them in random order to collect the neighbours that IsBubbleCanBeIce accepts, and then
 * freezes one of those at random. All draws use the shared XorShift generator, so adding, dropping
 * or reordering a draw changes each later result taken from it.
 */
#include "rules/handler/IceHandler.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleTracker.h"
#include "board/GameContext.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/runtime/XorShift.h"

namespace KelvoGame::Bubble::Play {

void IceHandler::OnFirstEnable() {
    PerMoveHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
    m_bubbleTracker = CachedComponent<BubbleTracker>::Instance();
}

bool IceHandler::IsBubbleCanBeIce(const BubbleEntity& bubble) const {
    // Without a game context the current shot cannot be told apart, and only the other three tests
    // apply.
    return bubble.m_bubbleType() == BubbleType::RegularBubble && bubble.IsAttachedAndVisible() &&
           bubble.m_attr == 0 && (!m_gameContext || &bubble != m_gameContext->m_curPlayerBubble);
}

void IceHandler::Handle() {
    BubbleTracker* tracker = m_bubbleTracker.get();
    BubbleFinder* finder = m_bubbleFinder.get();
    if (!tracker || !finder || !IsMissedMove()) return;
    List<BubbleEntity*>* sources = ListPool<BubbleEntity*>::Get();
    for (auto* node = tracker->m_iceBubbleList().First(); node; node = node->Next()) {
        BubbleEntity* ice = node->Value();
        // Ice that is busy, detached or without a graphic stays on the board but does not spread
        // this move.
        if (ice->m_bubbleGraphic && !ice->m_isBusy() && ice->m_isAttachedToGrid &&
            ice->HasAttr(BubbleAttrFlagType::Ice))
            sources->push_back(ice);
    }
    List<BubbleEntity*>* candidates = ListPool<BubbleEntity*>::Get();
    List<BubbleEntity*>* neighbours = ListPool<BubbleEntity*>::Get();
    engine::XorShift& random = engine::XorShift::Shared();
    // The limit is tested between sources only: with 11 candidates one more source is still
    // searched, and all its fitting neighbours join, so the list can end above 12.
    while (!sources->empty() && static_cast<int>(candidates->size()) < kEnoughCandidates) {
        const int picked = random.Range(0, static_cast<int>(sources->size()));
        BubbleEntity* source = (*sources)[static_cast<std::size_t>(picked)];
        // Each source is taken out as it is drawn, so none is searched twice and the loop ends
        // even when no neighbour fits.
        sources->erase(sources->begin() + picked);
        neighbours->clear();
        finder->GetNeighborItem(*source, *neighbours, false, true);
        for (BubbleEntity* neighbour : *neighbours)
            if (IsBubbleCanBeIce(*neighbour)) candidates->push_back(neighbour);
    }
    if (!candidates->empty()) {
        const int picked = random.Range(0, static_cast<int>(candidates->size()));
        BubbleEntityExtension::Freeze(*(*candidates)[static_cast<std::size_t>(picked)], true);
    }
    ListPool<BubbleEntity*>::Release(neighbours);
    ListPool<BubbleEntity*>::Release(candidates);
    ListPool<BubbleEntity*>::Release(sources);
}

}  // namespace KelvoGame::Bubble::Play
