#include "board/HexMap.h"

#include <cmath>

namespace KelvoGame::Bubble {

HexMap::HexMap(engine::Vector2 cellDimensions_) {
    UpdateDimension(cellDimensions_);
}

void HexMap::UpdateDimension(engine::Vector2 cellDimensions_) {
    cellDimensions = cellDimensions_;
    _hexHeight = cellDimensions.y * 1.5f * 0.5f;
}

void HexMap::TranslateX(float x) {
    translateX = x;
}

engine::Vector3 HexMap::GridToWorld(HexPoint p) const {
    float column = static_cast<float>(p.x) + 0.5f * static_cast<float>(p.y);
    return {column * cellDimensions.x + translateX, static_cast<float>(p.y) * _hexHeight, 0.0f};
}

// Cube rounding in the grid's own units: the three floors pick the triangle the point lies in and the two
// sums combine them into the containing cell.
HexPoint HexMap::RawWorldToGrid(engine::Vector2 position) const {
    float px = (position.x - translateX) / cellDimensions.x;
    float py = position.y / (_hexHeight / 1.5f);
    float a = std::floor(py - px);
    float b = std::floor(py + px);
    float c = std::floor(-2.0f * px);
    float d = std::floor((a + c + 2.0f) / 3.0f);
    float e = std::floor((b - c + 1.0f) / 3.0f);
    // Also false for the NaN and infinities of a map that has not been measured yet.
    constexpr float kLimit = 1.0e9f;
    if (!(std::fabs(d) < kLimit && std::fabs(e) < kLimit)) return HexPoint::INVALID;
    int di = static_cast<int>(d);
    return {-di, di + static_cast<int>(e)};
}

}  // namespace KelvoGame::Bubble
