#pragma once
#include "board/HexMap.h"
#include "board/HexPoint.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The board root of the play scene. For now only the grid metrics and the cell-to-container conversion
// that the cell objects place themselves by; the play area, the level load and the board's bubble list
// join it with the level loading.
class GameLevel : public engine::Behaviour {
public:
    HexMap m_hexMap;

    // The cell centre of a hex point, local to the bubble container.
    engine::Vector2 CubicToBubblesObjectPosition(HexPoint p) const;
};

}  // namespace KelvoGame::Bubble
