#include "board/GameLevel.h"

namespace KelvoGame::Bubble {

engine::Vector2 GameLevel::CubicToBubblesObjectPosition(HexPoint p) const {
    const engine::Vector3 centre = m_hexMap.GridToWorld(p);
    return {centre.x, centre.y};
}

}  // namespace KelvoGame::Bubble
