#include "goals/LMDropAllBubbleAction.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "goals/LevelModifyManager.h"

namespace KelvoGame::Bubble::Play {

void LMDropAllBubbleAction::DoAction() {
    if (GameLevel* level = CachedComponent<GameLevel>::Instance()) {
        // A falling bubble leaves the board's list: walk a copy. One already falling is not let go twice.
        List<BubbleEntity*>* onBoard = ListPool<BubbleEntity*>::Get();
        for (auto* node = level->m_bubbleLists().First(); node; node = node->Next())
            onBoard->push_back(node->Value());
        for (BubbleEntity* bubble : *onBoard)
            if (bubble->m_isAlive() && bubble->m_isAttachedToGrid)
                BubbleEntityExtension::OnBubbleHang(*bubble);
        ListPool<BubbleEntity*>::Release(onBoard);
    }
    if (LevelModifyManager* manager = levelModifyManager.get())
        manager->RequestUpdateLevelScroll(kScrollDelay);
}

}  // namespace KelvoGame::Bubble::Play
