#pragma once
#include "board/HexMap.h"
#include "board/HexPoint.h"
#include "board/LevelData.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class GameEnv;

// The board root of the play scene. For now the grid metrics measured from the play area, the roof
// point, and the conversions between cells and world positions that the cell objects, the row
// visibility, the scroll and the searches go by; the level load and the board's bubble list join it
// with the level loading.
class GameLevel : public engine::Behaviour {
public:
    HexMap m_hexMap;
    engine::Ref<GameEnv> m_gameEnv;  // the scene's transform holder; set by the scene
    HexPoint m_roofPoint;            // (0, the level's roof row)
    float m_bubbleCellScale = 1.0f;  // drawn bubble radius as a share of the cell radius

    LevelData& m_levelData() const { return LevelData::Instance(); }
    const engine::Rect& m_playArea() const { return _playArea; }
    float m_cellRadius() const { return _cellRadius; }
    float m_cellRowHeight() const { return _cellRowHeight; }
    float m_curBubbleScale() const { return _curBubbleScale; }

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

private:
    engine::Rect _playArea;
    float _cellRadius = 0.0f;
    float _cellRowHeight = 0.0f;
    float _curBubbleScale = 1.0f;
};

}  // namespace KelvoGame::Bubble
