#pragma once
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

// Styled glyphs broken into lines and runs inside a box. Lines break at '\n' and, when wrapping,
// before the word that would cross the width (inside a word longer than the line); the space at a
// break is dropped. A line is as tall as its tallest glyph's line height times the spacing, and its
// glyphs stand on its bottom. Truncating drops the lines that do not fit the height whole. Lines
// line up by the alignment's column, the block by its row.
class TextLayout {
public:
    struct Settings {
        float width = std::numeric_limits<float>::infinity();
        float height = std::numeric_limits<float>::infinity();
        bool wrap = false;
        bool truncate = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        int baseSize = 14;  // the height of an empty line
    };
    // Glyphs of one style on one line; x and top are from the box's top-left corner, y downwards.
    struct Run {
        std::string text;
        float x = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        int fontSize = 14;
        bool bold = false;
        std::optional<Color> color;
    };

    void Lay(const std::vector<RichText::Glyph>& glyphs, const Settings& settings,
             const FontMetrics& metrics);

    const std::vector<Run>& runs() const { return m_runs; }
    // The widest line, and all the lines' heights (those truncated away left out).
    float width() const { return m_width; }
    float height() const { return m_height; }
    int lineCount() const { return m_lineCount; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    std::vector<Run> m_runs;
    std::vector<Line> m_lines;  // scratch of Lay, kept so that laying a changed text again takes no memory
    float m_width = 0.0f;
    float m_height = 0.0f;
    int m_lineCount = 0;
};

}  // namespace engine
