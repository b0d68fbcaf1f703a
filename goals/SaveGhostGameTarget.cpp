/*
 * Takes the board's ghost count as the maximum but completes on a single ghost.
 */
#include "goals/SaveGhostGameTarget.h"

#include "board/BubbleTracker.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble::Play {

void SaveGhostGameTarget::SetupTarget() {
    BaseGameTarget::SetupTarget();
    const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
    SetMaxCollectionCount(tracker ? tracker->GetCount(BubbleType::GhostBubble) : 0);
    SetCurCollectionCount(0);
}

void SaveGhostGameTarget::OnCollectTarget() {
    // Set to 1 rather than counted up; the maximum is not compared.
    SetCurCollectionCount(1);
    OnTargetAcquired();
}

}  // namespace KelvoGame::Bubble::Play
