#pragma once
#include <ostream>

namespace KelvoGame::Bubble {

// An offset cell: x the column counted from the board's left edge, y the row. Level files and the row
// store address cells this way.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

inline std::ostream& operator<<(std::ostream& os, Vector2Int v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace KelvoGame::Bubble
