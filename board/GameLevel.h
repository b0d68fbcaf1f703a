#pragma once
#include "board/GameContext.h"
#include "board/HexMap.h"
#include "board/HexPoint.h"
#include "board/LevelData.h"
#include "core/IntrusiveList.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class BubbleEntity;
class GameEnv;

// The board root of the play scene. For now the grid metrics measured from the play area, the roof
// point, the conversions between cells and world positions that the cell objects, the row visibility,
// the scroll and the searches go by, the per-game blackboard, and the list of the board's bubbles with
// its add and remove bookkeeping; the level load and the windmills join it with the level loading.
class GameLevel : public engine::Behaviour {
public:
    HexMap m_hexMap;
    engine::Ref<GameEnv> m_gameEnv;  // the scene's transform holder; set by the scene
    HexPoint m_roofPoint;            // (0, the level's roof row)
    float m_bubbleCellScale = 1.0f;  // drawn bubble radius as a share of the cell radius
    engine::Event<BubbleEntity*> m_onAddBubbleEvent;
    // Only while the play has no result: what goes after a win or a loss is no longer play.
    engine::Event<BubbleEntity*> m_onRemoveBubbleEvent;

    // The one board store of the run; emptied when the board root starts.
    LevelData& m_levelData() const { return LevelData::Instance(); }
    const engine::Rect& m_playArea() const { return _playArea; }
    float m_cellRadius() const { return _cellRadius; }
    float m_cellRowHeight() const { return _cellRowHeight; }
    // The scale of every bubble graphic's root: a template 0.78 units across drawn at the cell's size.
    float m_curBubbleScale() const { return _curBubbleScale; }
    // Every bubble on the board, in attach order.
    IntrusiveList<BubbleEntity>& m_bubbleLists() { return _bubbleLists; }
    GameContext& m_gameContext() { return _gameContext; }

    // Eleven cells across the area; the area's x range is recentred on the long rows' span. Publishes
    // OnPlayAreaChangedEvent.
    void UpdatePlayArea(engine::Rect& area);

    // The cell centre of a hex point, local to the bubble container.
    engine::Vector2 CubicToBubblesObjectPosition(HexPoint p) const;
    // Through the bubble container (container-local without one).
    engine::Vector3 CubicToWorldPosition(HexPoint p) const;
    HexPoint WorldPositionToCubic(engine::Vector3 world) const;

    // World y of the store's lowest row; the smallest int as a float when it is empty.
    float BottomBubbleHeightWorld() const;
    // The roof point's world y above the lowest row; 0 for an empty store.
    float GetLevelHeight() const;

    // The bubble manager's bookkeeping when it attaches and detaches a bubble: the list, the stock
    // tracker, the events and the blackboard's dirty bits.
    void OnLevelAddBubble(BubbleEntity& bubble);
    void OnLevelRemoveBubble(BubbleEntity& bubble);

private:
    void Awake() override { _gameContext.Init(); }
    void Start() override;

    engine::Rect _playArea;
    float _cellRadius = 0.0f;
    float _cellRowHeight = 0.0f;
    float _curBubbleScale = 1.0f;
    IntrusiveList<BubbleEntity> _bubbleLists;
    GameContext _gameContext;
};

}  // namespace KelvoGame::Bubble
