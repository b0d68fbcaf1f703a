/*
 * Reads the length of the tracker's animal list at each call, so no separate count needs updating.
 */
#include "board/StatisticHelper.h"

#include "board/BubbleTracker.h"
#include "core/CachedComponent.h"

namespace KelvoGame::Bubble {

int StatisticHelper::GetAnimalCount() {
    const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
    return tracker ? tracker->m_animalBubbleList().Count() : 0;
}

}  // namespace KelvoGame::Bubble
