#pragma once
#include "board/BubbleTypeColor.h"
#include "board/GameContext.h"
#include "board/HexMap.h"
#include "board/HexPoint.h"
#include "board/LevelData.h"
#include "board/LevelItemFullDefinition.h"
#include "core/IntrusiveList.h"
#include "core/List.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "rules/RandomColorManager.h"

namespace KelvoGame::Bubble {

struct BubbleDefinition;
class BubbleEntity;
class BubbleGraphic;
class BubbleManager;
class GameEnv;

// The board root of the play scene: the grid metrics measured from the play area, the roof point, the
// conversions between cells and positions that the cell objects, the row visibility, the scroll and the
// searches go by, the per-game blackboard, the colour mapping of the play, the list of the board's
// bubbles with its add and remove bookkeeping, and the level load.
class GameLevel : public engine::Behaviour {
public:
    // Records placed per frame by the level load: a long level spreads over frames instead of one stall.
    static constexpr int kRecordsPerFrame = 400;

    HexMap m_hexMap;
    engine::Ref<GameEnv> m_gameEnv;  // the scene's transform holder; set by the scene
    HexPoint m_roofPoint;            // (0, the level's roof row)
    HexPoint m_wheelPivot;           // the wheel's centre cell
    // Shots bounce off the roof: a scene setting, turned on by the wheel mode.
    bool m_roofCanBounce = false;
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
    Play::RandomColorManager& m_randomColorManager() { return _randomColorManager; }
    float m_bubbleCellRadius() const { return _cellRadius * m_bubbleCellScale; }
    // The last load has placed every bubble and windmill; false while one runs.
    bool m_isLevelLoaded() const { return _isLevelLoaded; }
    // True while DestroyAllBubbles empties the board for a restart: what goes then was not played away.
    bool m_isClearingBoard() const { return _isClearingBoard; }

    // Eleven cells across the area; the area's x range is recentred on the long rows' span. Publishes
    // OnPlayAreaChangedEvent.
    void UpdatePlayArea(engine::Rect& area);

    // Loads the play settings' level definition into the board, at most kRecordsPerFrame records a
    // frame. A record that cannot be placed is skipped with an error; the load always ends.
    engine::Routine LoadLevelItems();
    void LoadLevel() { StartRoutine(LoadLevelItems()); }
    // The kind and colour a record spawns as; clears the record's colour for the kinds that draw theirs.
    BubbleTypeColor ParseBubbleColor(BubbleDefinition& bd);
    // One record placed at its cell, its cell object hidden; none when it could not be placed.
    BubbleEntity* ParseBubble(BubbleDefinition& bd);
    void ParseWindMill(const std::vector<LevelItemFullDefinition::WindMillDefinition>& list);
    // Appends the ring cells (offset cells) to the windmill head's chain, in ring order.
    static void SetChain(BubbleEntity& bubble, const std::vector<Vector2Int>& points);

    // The cell centre of a hex point, local to the bubble container.
    engine::Vector2 CubicToBubblesObjectPosition(HexPoint p) const;
    // Through the bubble container (container-local without one).
    engine::Vector3 CubicToWorldPosition(HexPoint p) const;
    HexPoint WorldPositionToCubic(engine::Vector3 world) const;
    // The cell under a world position as (column, row).
    engine::Vector2 WorldToOffsetPosition(engine::Vector3 world) const;
    HexPoint LocalToCubic(engine::Vector2 local) const { return m_hexMap.RawWorldToGrid(local); }

    // World y of the store's highest row; the smallest int as a float when it is empty.
    float TopHeightWorld() const;
    // World y of the store's lowest row; the smallest int as a float when it is empty.
    float BottomBubbleHeightWorld() const;
    // The same, local to the bubble container.
    float BottomBubbleHeightLocal() const;
    float RoofBubbleHeightWorld() const { return CubicToWorldPosition(m_roofPoint).y; }
    // The roof's height in the bubble container's parent: where the roof wall goes.
    float RoofHeightInBubbleObject() const;
    // The roof point's world y above the lowest row; 0 for an empty store.
    float GetLevelHeight() const;

    // The bubble manager's bookkeeping when it attaches and detaches a bubble: the list, the stock
    // tracker, the events and the blackboard's dirty bits.
    void OnLevelAddBubble(BubbleEntity& bubble);
    void OnLevelRemoveBubble(BubbleEntity& bubble);

    // Moves the bubble container so that the board turns about this cell.
    void SetWheelPivot(HexPoint p);
    // The rotation object's turn about z, in degrees.
    void SetLevelRotation(float z);
    float GetLevelRotation() const;
    void DestroyAllBubbles();
    // The free cell under the graphic's world position; INVALID, with an error, when a record holds it.
    // The bubble that was hit plays no part.
    HexPoint GetPerfectPositionForNewBubble(const BubbleGraphic& bubble,
                                            const BubbleGraphic* hitBubble) const;
    // Every cell is a place for a bubble: the row store refuses what it cannot hold.
    static bool IsValidBubblePosition(HexPoint) { return true; }
    static bool IsValidBubblePosition(int, int) { return true; }
    // Tells the drawn, alive neighbours of a removed bubble that it went.
    void NotifyBubbleNeighborAddOrRemove(BubbleEntity& bubble, bool remove);

private:
    void Awake() override;
    void Start() override;

    engine::Rect _playArea;
    float _cellRadius = 0.0f;
    float _cellRowHeight = 0.0f;
    float _curBubbleScale = 1.0f;
    IntrusiveList<BubbleEntity> _bubbleLists;
    GameContext _gameContext;
    Play::RandomColorManager _randomColorManager;
    engine::Ref<BubbleManager> m_bubbleManager;
    bool _isLevelLoaded = false;
    bool _isClearingBoard = false;
};

}  // namespace KelvoGame::Bubble
