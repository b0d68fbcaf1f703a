#pragma once

namespace engine {

// How wide glyphs and how tall lines come out at a font size, in font pixels, for laying out UI
// text. The default asks the installed TextMeasure (the window backend's font; headless, every glyph
// half the font size wide and lines as tall as the font size, so layouts stay the same in every
// test), a glyph at a time and bold as regular; a backend may install metrics of its own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(char32_t codepoint, int fontSize, bool bold) const;
    virtual float LineHeight(int fontSize) const;

    static const FontMetrics& Current();
    // Not owned, and must outlive its use; null brings the default back.
    static void Install(const FontMetrics* metrics);
};

}  // namespace engine
