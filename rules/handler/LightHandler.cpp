/*
 * Clears the row of a light bubble. Handle finds the row through the light's grid offset and walks
 * its slots outwards from the light; LightCell filters each slot and LightBubble decides what the
 * strike does to the bubble. Those taken are gathered in strike order and reported in one event.
 */
#include "rules/handler/LightHandler.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameContext.h"
#include "board/GameLevel.h"
#include "board/GridSpaceDef.h"
#include "core/ListPool.h"
#include "rules/handler/EffectChain.h"

namespace KelvoGame::Bubble::Play {

void LightHandler::Handle() {
    if (!m_gameContext) return;
    BubbleEntity* light = m_gameContext->m_curProcessingEffectBubble;
    // One handler a frame claims the effect bubble, so a claimed one is left alone here too.
    if (!light || m_gameContext->m_isHandled || light->m_bubbleType() != BubbleType::LightBubble) return;
    // A light without a cell, level or row stays unclaimed, which leaves it to LastGameHandler to
    // pop.
    if (Handle(*light)) m_gameContext->m_isHandled = true;
}

bool LightHandler::Handle(BubbleEntity& lightBubble) {
    const GridSpaceDef* cell = lightBubble.m_gridSpace;
    if (!cell || !m_gamelevel) return false;
    const Vector2Int offset = cell->m_offsetPoint();
    const auto* row = m_gamelevel->m_levelData().m_listData.GetRowAt(offset.y);
    if (!row) return false;
    const auto slots = row->RowData();
    const int start = row->BufferStart();
    const int end = row->BufferEnd();
    const int light = row->GetRangeX(offset.x);
    List<BubbleEntity*>* struck = ListPool<BubbleEntity*>::Get();
    // With start 2, end 9 and the light at slot 5, this visits 5, 4, 3, 2 and the next loop 6, 7,
    // 8. The min and max keep both walks inside the buffer if the light's slot falls outside it.
    for (int slot = std::min(light, end - 1); slot >= start; --slot)
        LightCell(slots[slot], *struck);
    for (int slot = std::max(light + 1, start); slot < end; ++slot)
        LightCell(slots[slot], *struck);
    m_gameContext->TriggerOnLightBubbles(&lightBubble, *struck);
    ListPool<BubbleEntity*>::Release(struck);
    return true;
}

void LightHandler::LightCell(const GridSpaceDef* cell, List<BubbleEntity*>& struck) {
    // The light itself is already chosen for removal, and so is a pattern bubble met in an earlier slot.
    BubbleEntity* bubble = BubbleGridSpaceExtension::GetBubbleEntity(cell);
    if (bubble && bubble->m_isAlive() && bubble->m_isAttachedToGrid && LightBubble(*bubble))
        struck.push_back(bubble);
}

bool LightHandler::LightBubble(BubbleEntity& bubble) {
    const BubbleType::Type type = bubble.m_bubbleType();
    if (type == BubbleType::GhostBubble) return false;
    // A chained bubble is set off but not put in the struck list, so this light's event does not
    // report it.
    if (EffectChain::IsChainType(type)) {
        EffectChain::SetOff(*m_gameContext, bubble);
        return false;
    }
    bubble.m_isPendingDestroy = true;
    return true;
}

}  // namespace KelvoGame::Bubble::Play
