/*
 * Holds colours as floats for arithmetic and as bytes for storage, and converts between the two.
 * The float operators do not clamp, so a sum may leave [0, 1]; Color32::From clamps and rounds on
 * the way to bytes.
 */
#pragma once
#include <cstdint>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

// Linear RGBA in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // 0xRRGGBBAA, the way designers write colours.
    static constexpr Color FromHex(uint32_t rgba) {
        // 0xFF800040 gives r 1, g about 0.502, b 0 and a about 0.251. Alpha is the lowest byte, so
        // a value written as 0xRRGGBB would land in the wrong channels.
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }
    static Color Lerp(Color x, Color y, float t) {
        // Keeps t from running past either end colour.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so dimming a colour this way also makes it more transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Exact on each channel, with no tolerance for rounding left by arithmetic.
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit channels, as pixels are stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color32 From(Color c) {
        // The clamp comes before the cast, as a uint8_t cannot hold values outside 0 to 255. For
        // 0.5 the product 127.5 rounds to the even 128.
        auto q = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
