/*
 * Gathers the live regular bubbles of the lowest rows that have another colour, then paints them
 * in a second pass. The scroll is asked for at the end even when no bubble was painted.
 */
#include "goals/LMAssimilateAction.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GridSpaceDef.h"
#include "board/LevelData.h"
#include "core/ListPool.h"
#include "goals/LevelModifyManager.h"

namespace KelvoGame::Bubble::Play {

void LMAssimilateAction::DoAction() {
    GridList<GridSpaceDef*>& rows = LevelData::Instance().gridList();
    if (rows.RowCount() > 0) {
        List<BubbleEntity*>* found = ListPool<BubbleEntity*>::Get();
        // A missing row uses up one of the count too: with 3 rows allowed from height 0, heights
        // 0, 1 and 2 are visited even if 1 is absent. The count is spent in the member itself, so
        // it must be set again before another run.
        for (int y = rows.LastRowHeight(); y <= rows.FirstRowHeight() && maxRowCount > 0;
             ++y, --maxRowCount) {
            const GridList<GridSpaceDef*>::Row* row = rows.GetRowAt(y);
            if (!row) continue;
            const auto cells = row->RowData();
            for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
                const GridSpaceDef* cell = cells[static_cast<std::size_t>(slot)];
                // Cells other than a group's head are passed over, so a group is looked at once.
                BubbleEntity* bubble =
                    cell && cell->IsGroupHead() ? BubbleGridSpaceExtension::GetBubbleEntity(cell) : nullptr;
                if (bubble && bubble->m_isAlive() && bubble->m_bubbleType() == BubbleType::RegularBubble &&
                    bubble->m_bubbleColor != m_targetColor)
                    found->push_back(bubble);
            }
        }
        // ChangeColor runs between gathering and painting, so the type is read again just before
        // each bubble's turn.
        for (BubbleEntity* bubble : *found)
            if (bubble->m_bubbleType() == BubbleType::RegularBubble)
                BubbleEntityExtension::ChangeColor(*bubble, m_targetColor, false);
        ListPool<BubbleEntity*>::Release(found);
    }
    if (LevelModifyManager* manager = levelModifyManager.get())
        manager->RequestUpdateLevelScroll(kScrollDelay);
}

}  // namespace KelvoGame::Bubble::Play
