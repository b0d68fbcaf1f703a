#pragma once
#include "engine/math/Color.h"

namespace tools::art::palette {

using engine::Color;

// The seven bubble colours, in the game's colour order (Red first). Bright and apart in hue and in
// lightness, so even a grey-scale view keeps most of them apart; the marks do the rest.
inline constexpr Color Red = Color::FromHex(0xE8323Cff);
inline constexpr Color Blue = Color::FromHex(0x2C7BF2ff);
inline constexpr Color Yellow = Color::FromHex(0xFFCF1Fff);
inline constexpr Color Green = Color::FromHex(0x3CC445ff);
inline constexpr Color Purple = Color::FromHex(0x9B4DE0ff);
inline constexpr Color Orange = Color::FromHex(0xFF8A1Aff);
inline constexpr Color Pink = Color::FromHex(0xFF6FB5ff);

// Shared by the UI, the characters and the backgrounds.
inline constexpr Color Ink = Color::FromHex(0x2A2145ff);  // outlines and dark text
inline constexpr Color Cream = Color::FromHex(0xFFF4DCff);
inline constexpr Color Parchment = Color::FromHex(0xF6DDB0ff);
inline constexpr Color Wood = Color::FromHex(0xB0713Aff);
inline constexpr Color Gold = Color::FromHex(0xFFC533ff);
inline constexpr Color Silver = Color::FromHex(0xC9D3E0ff);
inline constexpr Color Ice = Color::FromHex(0xBDEBFFff);
inline constexpr Color Sky = Color::FromHex(0x7CC8FFff);
inline constexpr Color Night = Color::FromHex(0x1B1F4Dff);
inline constexpr Color Grass = Color::FromHex(0x6CCB4Fff);
inline constexpr Color Teal = Color::FromHex(0x21C7B5ff);
inline constexpr Color Diamond = Color::FromHex(0x4FD8FFff);
inline constexpr Color Gem = Color::FromHex(0xF0408Aff);
inline constexpr Color White = Color::white();

}  // namespace tools::art::palette
