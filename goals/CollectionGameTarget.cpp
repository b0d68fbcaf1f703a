#include "goals/CollectionGameTarget.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameLevel.h"
#include "board/GridSpaceDef.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble::Play {

void CollectionGameTarget::OnFirstEnable() {
    BaseGameTarget::OnFirstEnable();
    m_gameLevel = CachedComponent<GameLevel>::Instance();
}

void CollectionGameTarget::OnTargetDestroy() {
    Subscribe(false);
    BaseGameTarget::OnTargetDestroy();
}

void CollectionGameTarget::Subscribe(bool subscribe) {
    GameLevel* level = m_gameLevel.get();
    if (!level || subscribe == m_isSubscribed) return;
    m_isSubscribed = subscribe;
    if (subscribe) {
        level->m_onAddBubbleEvent.Subscribe(this, &CollectionGameTarget::OnAddBubble);
        level->m_onRemoveBubbleEvent.Subscribe(this, &CollectionGameTarget::OnRemoveBubble);
    } else {
        level->m_onAddBubbleEvent.Unsubscribe(this, &CollectionGameTarget::OnAddBubble);
        level->m_onRemoveBubbleEvent.Unsubscribe(this, &CollectionGameTarget::OnRemoveBubble);
    }
}

void CollectionGameTarget::SetupTarget() {
    // A restart sets up again: one subscription, and the counts start from what the reloaded board shows.
    Subscribe(false);
    BaseGameTarget::SetupTarget();
    Subscribe(true);
    GameLevel* level = m_gameLevel.get();
    _collectionCount = kDiamondCount;
    m_isShowing.fill(true);
    const int roofRow = level ? level->m_roofPoint.y : 0;
    for (int column = 0; column < kDiamondCount; ++column) {
        m_targets[column] = GameUtil::OffsetPointToHexPoint(column, roofRow);
        if (!level) continue;
        if (BubbleEntity* bubble =
                BubbleGridSpaceExtension::GetBubbleEntity(level->m_levelData().GetItem(m_targets[column])))
            OnAddBubble(bubble);
    }
    SetCurCollectionCount(_collectionCount);
    SetMaxCollectionCount(kDiamondCount);
}

int CollectionGameTarget::GetTargetByItem(const BubbleEntity& item) const {
    if (!item.m_gridSpace) return -1;
    const HexPoint cell = item.m_gridSpace->m_hexPoint();
    for (int column = 0; column < kDiamondCount; ++column)
        if (m_targets[column] == cell) return column;
    return -1;
}

void CollectionGameTarget::OnAddBubble(BubbleEntity* item) {
    if (!item || item->m_bubbleType() != BubbleType::RegularBubble) return;
    const int column = GetTargetByItem(*item);
    if (column < 0) return;
    if (m_isShowing[column]) {
        m_isShowing[column] = false;
        --_collectionCount;
    }
    SetCurCollectionCount(_collectionCount);
}

void CollectionGameTarget::OnRemoveBubble(BubbleEntity* item) {
    if (!item || item->m_bubbleType() != BubbleType::RegularBubble) return;
    const int column = GetTargetByItem(*item);
    if (column < 0) return;
    if (!m_isShowing[column]) {
        m_isShowing[column] = true;
        ++_collectionCount;
    }
    SetCurCollectionCount(_collectionCount);
    if (_collectionCount >= m_maxCollectionCount()) {
        // Once won, the roof no longer matters.
        Subscribe(false);
        OnTargetAcquired();
    }
}

}  // namespace KelvoGame::Bubble::Play
