#pragma once
#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace KelvoGame {

// The world map's root: a tall picture made of sprites, `m_mapWidthInPixel` wide (100 pixels a world
// unit) and `m_mapHeight` world units high, its x centred on its origin and its y running up from
// it. The scroller moves it and writes which part of it is on screen.
class MapContent : public engine::Behaviour {
public:
    float m_mapWidthInPixel = 512.0f;
    float m_mapHeight = 0.0f;     // set by the scene, world units
    float m_bottomOffset = 0.0f;  // how far the map may be pulled past its bottom end, world units
    float m_topOffset = 0.0f;     // and past its top end
    // The part of the map inside the view, with the map's bottom-left corner as the origin; all zero
    // until the map first moves.
    engine::Bounds m_visibleBounds;

    float m_mapWidth() const { return m_mapWidthInPixel / 100.0f; }
    engine::Transform* m_cacheTr() const { return transform(); }
    // The map's rectangle in its parent's coordinates.
    engine::Bounds GetLocalBounds() const;
};

}  // namespace KelvoGame
