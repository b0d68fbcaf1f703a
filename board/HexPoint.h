#pragma once
#include <cstdint>
#include <ostream>

namespace KelvoGame::Bubble {

// An axial cell of the board: x along the row, y the row number, growing upward.
struct HexPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr HexPoint() = default;
    constexpr HexPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    constexpr bool operator==(const HexPoint&) const = default;

    static const HexPoint Zero;
    static const HexPoint East;
    static const HexPoint NorthEast;
    static const HexPoint NorthWest;
    static const HexPoint West;
    static const HexPoint SouthWest;
    static const HexPoint SouthEast;
};

inline constexpr HexPoint HexPoint::Zero{0, 0};
inline constexpr HexPoint HexPoint::East{1, 0};
inline constexpr HexPoint HexPoint::NorthEast{0, 1};
inline constexpr HexPoint HexPoint::NorthWest{-1, 1};
inline constexpr HexPoint HexPoint::West{-1, 0};
inline constexpr HexPoint HexPoint::SouthWest{0, -1};
inline constexpr HexPoint HexPoint::SouthEast{1, -1};

inline std::ostream& operator<<(std::ostream& os, HexPoint p) {
    return os << '(' << p.x << ", " << p.y << ')';
}

}  // namespace KelvoGame::Bubble
