#pragma once
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextMeasure;

// How a block of text stands in font pixels, shared by what sizes text (bounds, layout) and what
// draws it, so both agree: line i's top lies i x lineHeight x lineSpacing below the block's top, and
// the block is one line height taller than the steps between its first and last lines.
class TextBlock {
public:
    // The anchor's place in the block, (0, 0) its bottom-left and (1, 1) its top-right.
    static Vector2 AnchorPoint(TextAnchor anchor);
    // Width (of the widest line) and height of `text`, lines broken at '\n'.
    static Vector2 Size(std::string_view text, int fontSize, float lineSpacing, const TextMeasure& measure);
    // Where a line of `lineWidth` starts across a block of `blockWidth`.
    static float LineLeft(TextAlignment alignment, float lineWidth, float blockWidth);
};

}  // namespace engine
