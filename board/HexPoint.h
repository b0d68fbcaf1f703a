#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace KelvoGame::Bubble {

// An axial cell of the board: x along the row, y the row number growing upward, z derived.
// Arithmetic wraps like 32-bit registers, so INVALID can go through a sum or a hash without
// undefined behaviour.
class HexPoint {
public:
    int x = 0;
    int y = 0;

    static const HexPoint Zero;
    static const HexPoint INVALID;  // no cell: what a search or conversion answers when it finds none
    static const HexPoint East;
    static const HexPoint NorthEast;
    static const HexPoint NorthWest;
    static const HexPoint West;
    static const HexPoint SouthWest;
    static const HexPoint SouthEast;

    static constexpr int East_Index = 0;
    static constexpr int NorthEast_Index = 1;
    static constexpr int NorthWest_Index = 2;
    static constexpr int West_Index = 3;
    static constexpr int SouthWest_Index = 4;
    static constexpr int SouthEast_Index = 5;
    static constexpr int DirectionCount = 6;
    // The board searches walk neighbours in this order, so it decides which cell they find first.
    static const std::array<HexPoint, DirectionCount> MainDirections;

    constexpr HexPoint() = default;
    constexpr HexPoint(int x_, int y_) : x(x_), y(y_) {}

    constexpr int X() const { return x; }
    constexpr int Y() const { return y; }
    constexpr int Z() const { return Wrap(-(std::int64_t{x} + y)); }

    // Hex distance from Zero; the three terms always sum to an even number.
    constexpr int Magnitude() const {
        std::int64_t sum = std::int64_t{x} + y;
        return Wrap((Abs(x) + Abs(y) + Abs(sum)) / 2);
    }
    constexpr int DistanceFrom(HexPoint other) const { return (*this - other).Magnitude(); }
    constexpr bool Equals(HexPoint other) const { return *this == other; }
    // x + 100 y: (100, 0) and (0, 1) collide and are told apart by equality.
    constexpr int GetHashCode() const { return Wrap(std::int64_t{x} + std::int64_t{100} * y); }

    friend constexpr bool operator==(HexPoint a, HexPoint b) = default;
    friend constexpr HexPoint operator+(HexPoint a, HexPoint b) {
        return {Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y)};
    }
    friend constexpr HexPoint operator-(HexPoint a, HexPoint b) {
        return {Wrap(std::int64_t{a.x} - b.x), Wrap(std::int64_t{a.y} - b.y)};
    }
    friend constexpr HexPoint operator*(HexPoint a, HexPoint b) {
        return {Wrap(std::int64_t{a.x} * b.x), Wrap(std::int64_t{a.y} * b.y)};
    }
    friend constexpr HexPoint operator*(HexPoint p, int n) {
        return {Wrap(std::int64_t{p.x} * n), Wrap(std::int64_t{p.y} * n)};
    }
    // Truncates toward zero; a zero divisor leaves the point as it is.
    friend constexpr HexPoint operator/(HexPoint p, int n) {
        if (n == 0) return p;
        return {Wrap(std::int64_t{p.x} / n), Wrap(std::int64_t{p.y} / n)};
    }
    constexpr HexPoint operator-() const { return {Wrap(-std::int64_t{x}), Wrap(-std::int64_t{y})}; }
    constexpr HexPoint operator+() const { return *this; }

    constexpr HexPoint Translate(HexPoint t) const { return *this + t; }
    constexpr HexPoint MoveBy(HexPoint t) const { return *this + t; }
    constexpr HexPoint Subtract(HexPoint o) const { return *this - o; }
    constexpr HexPoint MoveBackBy(HexPoint t) const { return *this - t; }
    constexpr HexPoint Negate() const { return -*this; }
    constexpr HexPoint ScaleUp(int r) const { return *this * r; }
    constexpr HexPoint ScaleDown(int r) const { return *this / r; }
    constexpr HexPoint Mul(HexPoint o) const { return *this * o; }
    constexpr int Dot(HexPoint o) const { return Wrap(std::int64_t{x} * o.x + std::int64_t{y} * o.y); }
    constexpr int PerpDot(HexPoint o) const { return Wrap(std::int64_t{x} * o.y - std::int64_t{y} * o.x); }
    constexpr HexPoint Perp() const { return {Wrap(-std::int64_t{y}), x}; }
    constexpr int SpliceIndex() const { return 0; }
    constexpr int SpliceCount() const { return 1; }
    constexpr HexPoint BasePoint() const { return *this; }

    // Rotations turn counter-clockwise: Rotate60 steps each direction to the next in MainDirections.
    constexpr HexPoint Rotate60() const { return {Wrap(-std::int64_t{y}), SumXY()}; }
    constexpr HexPoint Rotate120() const { return {Z(), x}; }
    constexpr HexPoint Rotate180() const { return -*this; }
    constexpr HexPoint Rotate240() const { return {y, Z()}; }
    constexpr HexPoint Rotate300() const { return {SumXY(), Wrap(-std::int64_t{x})}; }
    // Mirrors across the vertical axis (East and West swap) and across the row (NorthEast and SouthEast
    // swap).
    constexpr HexPoint ReflectAboutY() const { return {Z(), y}; }
    constexpr HexPoint ReflectAboutX() const { return {SumXY(), Wrap(-std::int64_t{y})}; }
    constexpr HexPoint Rotate60AndReflectAboutY() const { return Rotate60().ReflectAboutY(); }
    constexpr HexPoint Rotate120AndReflectAboutY() const { return Rotate120().ReflectAboutY(); }
    constexpr HexPoint Rotate180AndReflectAboutY() const { return Rotate180().ReflectAboutY(); }
    constexpr HexPoint Rotate240AndReflectAboutY() const { return Rotate240().ReflectAboutY(); }
    constexpr HexPoint Rotate300AndReflectAboutY() const { return Rotate300().ReflectAboutY(); }

private:
    // Narrowing to 32 bits is modular, which gives the wrapping every operation above relies on.
    static constexpr int Wrap(std::int64_t v) { return static_cast<int>(v); }
    static constexpr std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }
    // x + y, which is -z: several rotations need it.
    constexpr int SumXY() const { return Wrap(std::int64_t{x} + y); }
};

inline constexpr HexPoint HexPoint::Zero{0, 0};
inline constexpr HexPoint HexPoint::INVALID{INT32_MIN, INT32_MIN};
inline constexpr HexPoint HexPoint::East{1, 0};
inline constexpr HexPoint HexPoint::NorthEast{0, 1};
inline constexpr HexPoint HexPoint::NorthWest{-1, 1};
inline constexpr HexPoint HexPoint::West{-1, 0};
inline constexpr HexPoint HexPoint::SouthWest{0, -1};
inline constexpr HexPoint HexPoint::SouthEast{1, -1};
inline constexpr std::array<HexPoint, HexPoint::DirectionCount> HexPoint::MainDirections{
    HexPoint::East, HexPoint::NorthEast, HexPoint::NorthWest,
    HexPoint::West, HexPoint::SouthWest, HexPoint::SouthEast};

// Reads "(3, -1)".
std::ostream& operator<<(std::ostream& os, HexPoint p);

}  // namespace KelvoGame::Bubble

namespace std {
template <>
struct hash<KelvoGame::Bubble::HexPoint> {
    std::size_t operator()(KelvoGame::Bubble::HexPoint p) const noexcept {
        return static_cast<std::uint32_t>(p.GetHashCode());
    }
};
}  // namespace std
