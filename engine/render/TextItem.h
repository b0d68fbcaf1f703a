#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Renderer;

// A block of text in the world. The backend lays it out at `fontSize` pixels, then maps one font
// pixel to `pixelRight` across and `pixelUp` up in world units (so scale and rotation are in them).
struct TextItem {
    std::string_view text;  // UTF-8; '\n' breaks lines
    Vector2 position;       // world point where the anchor sits
    Vector2 pixelRight;
    Vector2 pixelUp;
    int fontSize = 16;
    float lineSpacing = 1.0f;  // times the font's line height
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white();
    const Renderer* source = nullptr;
};

}  // namespace engine
