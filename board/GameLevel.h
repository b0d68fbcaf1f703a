#pragma once
#include "board/GameContext.h"
#include "board/HexMap.h"
#include "board/HexPoint.h"
#include "board/LevelData.h"
#include "core/IntrusiveList.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

class BubbleEntity;

// The board root of the play scene. For now the grid metrics, the cell-to-container conversion, the
// per-game blackboard, the list of the board's bubbles with its add and remove bookkeeping, and the bubble
// scale; the play area, the level load and the windmills join it with the level loading.
class GameLevel : public engine::Behaviour {
public:
    HexMap m_hexMap;
    engine::Event<BubbleEntity*> m_onAddBubbleEvent;
    // Only while the play has no result: what goes after a win or a loss is no longer play.
    engine::Event<BubbleEntity*> m_onRemoveBubbleEvent;

    // The one board store of the run; emptied when the board root starts.
    LevelData& m_levelData() const { return LevelData::Instance(); }
    // Every bubble on the board, in attach order.
    IntrusiveList<BubbleEntity>& m_bubbleLists() { return _bubbleLists; }
    GameContext& m_gameContext() { return _gameContext; }
    // The scale of every bubble graphic's root: a template 0.78 units across drawn at the cell's size.
    float m_curBubbleScale() const { return _curBubbleScale; }

    // The cell centre of a hex point, local to the bubble container.
    engine::Vector2 CubicToBubblesObjectPosition(HexPoint p) const;

    // The bubble manager's bookkeeping when it attaches and detaches a bubble: the list, the stock
    // tracker, the events and the blackboard's dirty bits.
    void OnLevelAddBubble(BubbleEntity& bubble);
    void OnLevelRemoveBubble(BubbleEntity& bubble);

private:
    void Awake() override { _gameContext.Init(); }
    void Start() override;

    IntrusiveList<BubbleEntity> _bubbleLists;
    GameContext _gameContext;
    float _curBubbleScale = 1.0f;
};

}  // namespace KelvoGame::Bubble
