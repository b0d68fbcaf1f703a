/*
 * Resolves a board cell to the bubble that occupies it.
 */
#include "board/BubbleGridSpaceExtension.h"

#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"

namespace KelvoGame::Bubble {

BubbleEntity* BubbleGridSpaceExtension::GetBubbleEntity(const GridSpaceDef* cell) {
    if (!cell) return nullptr;
    // Attaching gives only a pattern's head a cell object, so a body cell has no bubble of its own
    // to answer with.
    if (cell->m_groupType == BubbleGroupType::Group_Pattern) cell = cell->m_groupHead();
    const GridSpaceContainer* container = cell->m_gridSpaceUI.get();
    return container ? container->m_bubbleEntity : nullptr;
}

}  // namespace KelvoGame::Bubble
