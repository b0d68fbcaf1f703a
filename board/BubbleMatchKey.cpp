#include "board/BubbleMatchKey.h"

#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGridSpaceExtension.h"

namespace KelvoGame::Bubble {

MatchKey BubbleMatchKey::Compute(const GridSpaceDef& record) {
    const BubbleEntity* found = BubbleGridSpaceExtension::GetBubbleEntity(&record);
    if (!found || !found->m_gridSpace) return {};
    MatchKey key;
    key.target = found->m_gridSpace;
    // A windmill member leads to its head's bubble, which never joins.
    BubbleEntity* member = BubbleGridSpaceExtension::GetBubbleEntity(found->m_gridSpace->m_groupHead());
    if (!member || !member->m_gridSpace) return key;
    if (!BubbleFinder::MatchesByColor(*member) || member->m_gridSpace->m_groupBodyCount() > 0 ||
        !member->IsAttachedAndVisible())
        return key;
    key.member = member;
    key.memberRecord = member->m_gridSpace;
    key.color = member->m_bubbleColor;
    return key;
}

void BubbleMatchKey::Refresh(GridSpaceDef* record) {
    if (!record) return;
    GridSpaceDef* head = record->m_groupHead();
    head->m_matchKey = Compute(*head);
    for (GridSpaceDef* body : head->m_groupBody())
        body->m_matchKey = Compute(*body);
    if (record != head) record->m_matchKey = Compute(*record);
}

void BubbleMatchKey::Refresh(const BubbleEntity& bubble) {
    Refresh(bubble.m_gridSpace);
}

}  // namespace KelvoGame::Bubble
