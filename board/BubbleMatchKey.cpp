/*
 * Works out the match key of a cell record and stores it together with the record's lane in
 * LevelData. The target is the record of the bubble found at the cell; member and color are filled
 * only if the head's bubble can join a colour match. Refresh redoes the whole group, because a
 * body's key depends on its head.
 */
#include "board/BubbleMatchKey.h"

#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/LevelData.h"

namespace KelvoGame::Bubble {

MatchKey BubbleMatchKey::Compute(const GridSpaceDef& record) {
    const BubbleEntity* found = BubbleGridSpaceExtension::GetBubbleEntity(&record);
    if (!found || !found->m_gridSpace) return {};
    MatchKey key;
    key.target = found->m_gridSpace;
    // A windmill member leads to its head's bubble, which never joins.
    BubbleEntity* member = BubbleGridSpaceExtension::GetBubbleEntity(found->m_gridSpace->m_groupHead());
    if (!member || !member->m_gridSpace) return key;
    // A head that still has bodies, in a pattern or a linked ring, leaves the key with a target
    // but no member.
    if (!BubbleFinder::MatchesByColor(*member) || member->m_gridSpace->m_groupBodyCount() > 0 ||
        !member->IsAttachedAndVisible())
        return key;
    key.member = member;
    key.color = member->m_bubbleColor;
    return key;
}

namespace {

// The key and the store's lane of the record's slot, together.
void Store(GridSpaceDef& record) {
    record.m_matchKey = BubbleMatchKey::Compute(record);
    LevelData::Instance().RefreshLane(record);
}

}  // namespace

void BubbleMatchKey::Refresh(GridSpaceDef* record) {
    if (!record) return;
    GridSpaceDef* head = record->m_groupHead();
    Store(*head);
    for (GridSpaceDef* body : head->m_groupBody())
        Store(*body);
    // Covers a record whose head does not list it; for a listed body this only computes the same
    // key again.
    if (record != head) Store(*record);
}

void BubbleMatchKey::Refresh(const BubbleEntity& bubble) {
    Refresh(bubble.m_gridSpace);
}

}  // namespace KelvoGame::Bubble
