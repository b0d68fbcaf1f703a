#pragma once
#include "engine/math/Vector2.h"

namespace KelvoGame::Bubble {

// A 2 x 2 matrix by its two columns, for the cell spring's effective mass.
struct Matrix2x2 {
    engine::Vector2 ex;
    engine::Vector2 ey;

    Matrix2x2() = default;
    Matrix2x2(engine::Vector2 column1, engine::Vector2 column2) : ex(column1), ey(column2) {}
    // Both columns zero, whatever the flag.
    explicit Matrix2x2(bool) {}

    // A singular matrix gives its adjugate rather than failing.
    Matrix2x2 GetInverse() const {
        float det = ex.x * ey.y - ey.x * ex.y;
        if (det != 0.0f) det = 1.0f / det;
        return {{det * ey.y, -det * ex.y}, {-det * ey.x, det * ex.x}};
    }
    engine::Vector2 Mul(engine::Vector2 v) const {
        return {ex.x * v.x + ey.x * v.y, ex.y * v.x + ey.y * v.y};
    }
};

}  // namespace KelvoGame::Bubble
