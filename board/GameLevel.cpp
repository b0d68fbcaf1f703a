#include "board/GameLevel.h"

#include "board/BubbleEntity.h"
#include "board/BubbleTracker.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void GameLevel::Start() {
    m_levelData().Reset();
    m_onAddBubbleEvent.Clear();
    m_onRemoveBubbleEvent.Clear();
}

engine::Vector2 GameLevel::CubicToBubblesObjectPosition(HexPoint p) const {
    const engine::Vector3 centre = m_hexMap.GridToWorld(p);
    return {centre.x, centre.y};
}

void GameLevel::OnLevelAddBubble(BubbleEntity& bubble) {
    if (bubble.m_listNode.Owner()) {
        engine::Log::Error("OnLevelAddBubble, error");
        return;
    }
    _bubbleLists.AddLast(bubble.m_listNode);
    if (BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance()) tracker->OnAddBubbleItem(bubble);
    m_onAddBubbleEvent(&bubble);
    _gameContext.SetLevelIsDirty(true);
}

void GameLevel::OnLevelRemoveBubble(BubbleEntity& bubble) {
    if (bubble.m_listNode.Owner() != &_bubbleLists) {
        engine::Log::Error("OnLevelRemoveBubble, error");
        return;
    }
    _bubbleLists.Remove(bubble.m_listNode);
    if (BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance())
        tracker->OnRemoveBubbleItem(bubble);
    const GameState* state = CachedComponent<GameState>::Instance();
    if (state && state->m_resultType() != GameResultType::None) return;
    m_onRemoveBubbleEvent(&bubble);
    _gameContext.SetLevelIsDirty(true);
}

}  // namespace KelvoGame::Bubble
