/*
 * Breaks glyphs into lines, then into runs of one style placed inside a box. Lay works in passes
 * that depend on each other: line ranges first, then their heights, then how many fit, and only
 * then positions, since alignment needs the size of the block that is left.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

// Column and Row rely on the alignments being numbered from 0 in rows of three. Number 5 gives
// column 5 % 3 = 2, so 1.0 (right), and row 5 / 3 = 1, so 0.5 (middle).
float Column(TextAnchor alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float Row(TextAnchor alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace

void TextLayout::Lay(const std::vector<RichText::Glyph>& glyphs, const TextLayout::Settings& settings,
                     const FontMetrics& metrics) {
    auto advance = [&](std::size_t i) {
        return metrics.Advance(glyphs[i].codepoint, glyphs[i].style.size, glyphs[i].style.bold);
    };
    auto widthOf = [&](std::size_t begin, std::size_t end) {
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i)
            width += advance(i);
        return width;
    };

    m_runs.clear();
    m_width = 0.0f;
    m_height = 0.0f;
    m_lineCount = 0;
    // No glyphs means no lines and zero height, whereas a lone '\n' gives two empty lines.
    if (glyphs.empty()) return;

    std::vector<Line>& lines = m_lines;
    lines.clear();
    std::size_t paragraph = 0;
    // The bound is inclusive so that text ending in '\n' still gets its last, empty line.
    while (paragraph <= glyphs.size()) {
        std::size_t paragraphEnd = paragraph;
        while (paragraphEnd < glyphs.size() && glyphs[paragraphEnd].codepoint != U'\n')
            ++paragraphEnd;
        std::size_t lineStart = paragraph;
        std::size_t lastSpace = paragraphEnd;  // none yet on this line
        float width = 0.0f;
        for (std::size_t i = paragraph; i < paragraphEnd; ++i) {
            float glyphWidth = advance(i);
            bool space = glyphs[i].codepoint == U' ';
            // Spaces never start a new line, and a line takes at least one glyph, so a glyph wider
            // than the box cannot stall the loop. The small tolerance keeps rounding from wrapping
            // text laid at exactly its own width.
            if (settings.wrap && !space && i > lineStart && width + glyphWidth > settings.width + 1e-4f) {
                // With glyphs 10 wide and a width of 50, "aaa bbb" overflows at the second b: the
                // line ends at the space with width 30, and the next starts at the first b. With
                // no space on the line, it breaks right before glyph i.
                std::size_t breakAt = lastSpace < i ? lastSpace : i;
                lines.push_back({lineStart, breakAt, widthOf(lineStart, breakAt), 0.0f});
                lineStart = breakAt < i ? breakAt + 1 : i;
                lastSpace = paragraphEnd;
                // Glyphs of the unfinished word move down with the break, so their width is
                // measured again for the new line.
                width = widthOf(lineStart, i);
            }
            width += glyphWidth;
            if (space) lastSpace = i;
        }
        lines.push_back({lineStart, paragraphEnd, width, 0.0f});
        paragraph = paragraphEnd + 1;
    }

    for (Line& line : lines) {
        float tallest = metrics.LineHeight(settings.baseSize);
        if (line.end > line.begin) {
            tallest = 0.0f;
            for (std::size_t i = line.begin; i < line.end; ++i)
                tallest = std::max(tallest, metrics.LineHeight(glyphs[i].style.size));
        }
        line.height = tallest * settings.lineSpacing;
    }
    std::size_t shown = lines.size();
    if (settings.truncate) {
        float total = 0.0f;
        // Stops at the first line that does not fit, so a shorter one after it is dropped too.
        // Three lines of 20 in a height of 50 leave two.
        for (shown = 0; shown < lines.size() && total + lines[shown].height <= settings.height + 1e-4f;
             ++shown)
            total += lines[shown].height;
    }
    m_lineCount = static_cast<int>(shown);
    for (std::size_t l = 0; l < shown; ++l) {
        m_width = std::max(m_width, lines[l].width);
        m_height += lines[l].height;
    }

    // An unlimited side takes the block's own size; infinity times a column or row of 0 would give
    // NaN positions.
    float boxWidth = settings.width == std::numeric_limits<float>::infinity() ? m_width : settings.width;
    float boxHeight = settings.height == std::numeric_limits<float>::infinity() ? m_height : settings.height;
    // Negative when the block is taller than the box: 60 in 40, aligned to the middle, starts at
    // -10 and spills out equally at both ends.
    float top = (boxHeight - m_height) * Row(settings.alignment);
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        float x = (boxWidth - line.width) * Column(settings.alignment);
        for (std::size_t i = line.begin; i < line.end;) {
            Run run;
            const RichText::Style& style = glyphs[i].style;
            run.x = x;
            // Smaller glyphs are pushed down to the line's bottom: 20 high in a line of 30 starts
            // 10 lower. Extra line spacing therefore goes above the text.
            run.top = top + line.height - metrics.LineHeight(style.size);
            run.fontSize = style.size;
            run.bold = style.bold;
            run.color = style.color;
            for (; i < line.end && glyphs[i].style == style; ++i) {
                RichText::AppendUtf8(glyphs[i].codepoint, run.text);
                run.width += advance(i);
            }
            x += run.width;
            m_runs.push_back(std::move(run));
        }
        top += line.height;
    }
}

}  // namespace engine
