/*
 * Works out the map's rectangle around its pivot, then moves it by the map's local position; 512
 * pixels give x from -2.56 to 2.56 before the move.
 */
#include "ui/map/MapContent.h"

#include "engine/scene/Transform.h"

namespace KelvoGame {

engine::Bounds MapContent::GetLocalBounds() const {
    const float halfWidth = m_mapWidth() * 0.5f;
    engine::Bounds bounds;
    bounds.SetMinMax({-halfWidth, 0.0f, 0.0f}, {halfWidth, m_mapHeight, 0.0f});
    bounds.center += transform()->localPosition();
    return bounds;
}

}  // namespace KelvoGame
