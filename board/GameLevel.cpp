#include "board/GameLevel.h"

#include "board/BubbleEntity.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnPlayAreaChangedEvent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

namespace {

constexpr int kCellsPerLongRow = 11;
constexpr float kGraphicTemplateSize = 0.78f;  // a bubble graphic's template is this many units across

}  // namespace

void GameLevel::Start() {
    m_levelData().Reset();
    m_onAddBubbleEvent.Clear();
    m_onRemoveBubbleEvent.Clear();
}

void GameLevel::UpdatePlayArea(engine::Rect& area) {
    const float w = area.width / kCellsPerLongRow;
    const float h = 1.15f * w;
    m_hexMap.UpdateDimension({w, h});
    _cellRadius = 0.5f * w;
    _cellRowHeight = m_hexMap.hexHeight();
    const float halfWidth = kCellsPerLongRow * w * 0.5f;
    m_hexMap.TranslateX(0.5f * w - halfWidth);
    const float centreX = area.center().x;
    area = engine::Rect::MinMaxRect(centreX - halfWidth, area.yMin(), centreX + halfWidth, area.yMax());
    _curBubbleScale = _cellRadius * m_bubbleCellScale * 2.0f / kGraphicTemplateSize;
    _playArea = area;
    CurrentEventManager::Publish(Play::Event::OnPlayAreaChangedEvent{});
}

engine::Vector2 GameLevel::CubicToBubblesObjectPosition(HexPoint p) const {
    const engine::Vector3 centre = m_hexMap.GridToWorld(p);
    return {centre.x, centre.y};
}

engine::Vector3 GameLevel::CubicToWorldPosition(HexPoint p) const {
    const engine::Vector3 local = m_hexMap.GridToWorld(p);
    const engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    return container ? container->TransformPoint(local) : local;
}

HexPoint GameLevel::WorldPositionToCubic(engine::Vector3 world) const {
    const engine::Transform* container = m_gameEnv ? m_gameEnv->bubblesObjectTr() : nullptr;
    const engine::Vector3 local = container ? container->InverseTransformPoint(world) : world;
    return m_hexMap.RawWorldToGrid({local.x, local.y});
}

float GameLevel::BottomBubbleHeightWorld() const {
    const int row = m_levelData().m_bottomRowHeight();
    if (row == LevelData::INVALID_HEIGHT) return static_cast<float>(LevelData::INVALID_HEIGHT);
    return CubicToWorldPosition({0, row}).y;
}

float GameLevel::GetLevelHeight() const {
    if (m_levelData().m_height() == 0) return 0.0f;
    return CubicToWorldPosition(m_roofPoint).y - BottomBubbleHeightWorld();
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
