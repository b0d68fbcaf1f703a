/*
 * Does the layout arithmetic for text blocks without keeping state; glyph sizes come from the
 * measure passed in.
 */
#include "engine/render/TextBlock.h"

#include <algorithm>

#include "engine/render/TextMeasure.h"

namespace engine {

Vector2 TextBlock::AnchorPoint(TextAnchor anchor) {
    // Relies on the enumerators running in rows of three from the top: MiddleRight is 5, so column
    // 2 and row 1 give (1, 0.5).
    const int index = static_cast<int>(anchor);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

Vector2 TextBlock::Size(std::string_view text, int fontSize, float lineSpacing, const TextMeasure& measure) {
    float width = 0.0f;
    int breaks = 0;
    // Counts breaks, not lines, so empty text still has one line's height and a trailing '\n' adds
    // an empty line.
    for (std::string_view rest = text;; ++breaks) {
        const std::size_t end = rest.find('\n');
        width = std::max(width, measure.MeasureLine(rest.substr(0, end), fontSize).x);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const float lineHeight = measure.LineHeight(fontSize);
    // With line height 16, spacing 1.5 and two breaks: 16 + 2 x 16 x 1.5 = 64.
    return {width, lineHeight + static_cast<float>(breaks) * lineHeight * lineSpacing};
}

float TextBlock::LineLeft(TextAlignment alignment, float lineWidth, float blockWidth) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0.0f;
        case TextAlignment::Center:
            return 0.5f * (blockWidth - lineWidth);
        case TextAlignment::Right:
            return blockWidth - lineWidth;
    }
    return 0.0f;
}

}  // namespace engine
