#pragma once
#include "board/HexPoint.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace KelvoGame::Bubble {

// The metrics of the board's grid of pointy-top cells and the conversions between cells and positions
// in the plane of the bubble container. The board root measures the play area and sets them.
class HexMap {
public:
    HexMap() = default;
    explicit HexMap(engine::Vector2 cellDimensions_);

    void UpdateDimension(engine::Vector2 cellDimensions_);
    void TranslateX(float x);
    engine::Vector2 GetCellDimensions() const { return cellDimensions; }
    // The vertical step between neighbouring rows.
    float hexHeight() const { return _hexHeight; }

    // The cell centre, local to the bubble container despite the name.
    engine::Vector3 GridToWorld(HexPoint p) const;
    engine::Vector3 operator[](HexPoint p) const { return GridToWorld(p); }
    // The cell containing a container-local position; INVALID while the map has no size or for a
    // position too far out for any row.
    HexPoint RawWorldToGrid(engine::Vector2 position) const;
    HexPoint operator[](engine::Vector2 position) const { return RawWorldToGrid(position); }

private:
    engine::Vector2 cellDimensions;  // cell width and height
    float _hexHeight = 0.0f;         // 0.75 of the cell height: rows overlap by a quarter
    float translateX = 0.0f;         // places column 0 of the long rows
};

}  // namespace KelvoGame::Bubble
