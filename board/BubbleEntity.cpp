/*
 * Resets a pooled record for its next use and answers questions that reach past the record, to its
 * controller or its cell. InitWith binds the controller before DoInit runs, because the reset
 * reads the default hit count through it. The lookups give None, null or false when a link is
 * missing.
 */
#include "board/BubbleEntity.h"

#include "board/BubbleController.h"
#include "board/BubbleGraphic.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

BubbleType::Type BubbleEntity::m_bubbleType() const {
    const BubbleController* controller = m_bubbleCtrl.get();
    return controller ? controller->m_bubbleType() : BubbleType::None;
}

GridSpaceContainer* BubbleEntity::m_gridSpaceUI() const {
    return m_gridSpace ? m_gridSpace->m_gridSpaceUI.get() : nullptr;
}

bool BubbleEntity::IsAttachedAndVisible() const {
    const GridSpaceContainer* cell = m_gridSpaceUI();
    return m_isAttachedToGrid && m_bubbleGraphic && cell && cell->m_isVisible();
}

void BubbleEntity::InitWith(BubbleController* controller) {
    m_bubbleCtrl = controller;
    m_isInitedOnce = true;
    // The record's address stays the same on reuse, so this count is what tells two bubbles apart:
    // a record spawned twice goes from 2 to 3 here.
    ++_life;
    DoInit();
}

void BubbleEntity::DoInit() {
    m_isMovingByWindmill = false;
    m_spawnSource = BubbleSpawnSourceType::Predefine;
    const BubbleController* controller = m_bubbleCtrl.get();
    // Without a controller the count is 0, so m_isAlive stays false after the reset.
    m_hitCount = controller ? controller->m_defaultHitCount : 0;
    m_isAttachingPlayerBubble = false;
    m_isPendingDestroy = false;
    m_attr = 0;
    m_bubbleColor = BubbleColor::None;
    m_isDestroyed = false;
    // Clears the pointer alone: m_isAttachedToGrid, m_bubbleGraphic and the list nodes keep their
    // values through the reset.
    m_gridSpace = nullptr;
    m_matchDepth = 0;
    InitGenerator();
    InitWindMill();
    m_effectTriggerSourceType = BubbleEffectTriggerSourceType::None;
    m_effectAbilityType = BubbleEffectAbilityType::None;
    m_matchType = BubbleMatchType::None;
    m_fromBubbleAmmo = nullptr;
    m_hangIsProcessed = false;
    m_isDropping = false;
    m_isShooting = false;
    m_isLoadedAtSlot = false;
    m_chainPoint.clear();
    m_recordedMatchSequenceIdList.clear();
    m_matchSequenceId = 0;
    // Destroying a bubble empties its effect list; one still filled here was never destroyed.
    if (!m_effectedBubbleList.empty()) {
        engine::Log::Error("m_effectedBubbleList is not null");
        m_effectedBubbleList.clear();
    }
    // The last shot's contacts would otherwise point at bubbles of another turn.
    m_hitResults.clear();
}

}  // namespace KelvoGame::Bubble
