/*
 * Sets the goal to the board's animal count at set-up and checks for completion after each rescue.
 */
#include "goals/SaveAnimalGameTarget.h"

#include "board/StatisticHelper.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::Play {

void SaveAnimalGameTarget::SetupTarget() {
    BaseGameTarget::SetupTarget();
    const int animals = StatisticHelper::GetAnimalCount();
    if (animals == 0) engine::Log::Error("animal target count is zero");
    SetMaxCollectionCount(animals);
    SetCurCollectionCount(0);
}

void SaveAnimalGameTarget::OnCollectTarget() {
    // Counted first, so that the check sees this rescue too.
    SetCurCollectionCount(m_curCollectionCount() + 1);
    CheckConditionCompleted();
}

}  // namespace KelvoGame::Bubble::Play
