#pragma once
#include <cairo.h>

#include <functional>

#include "tools/artgen/Paint.h"

namespace tools::art {

// Draws a shape made of fills and strokes with whatever source is set. Painting the same shape grown by
// an outline width, then as it is, gives one clean outline around fills and strokes alike.
class Ink {
public:
    Ink(cairo_t* cr, double grow) : m_cr(cr), m_grow(grow) {}

    cairo_t* cr() const { return m_cr; }
    // Fills the current path (and its outline, when grown).
    void Fill();
    // Strokes the current path with round ends.
    void Stroke(double width);

private:
    cairo_t* m_cr;
    double m_grow;
};

using GlyphFn = std::function<void(Ink&)>;

struct GlyphStyle {
    Color top = {1, 1, 1, 1};
    Color bottom = Color::FromHex(0xDDE6F2ff);
    Color outline = Color::FromHex(0x2A2145ff);
    double outlineWidth = 4;
    double shadow = 0.4;  // alpha of the soft drop shadow; 0 for none
};

// Shadow, outline and a top-lit fill between the rows `top` and `bottom`.
void PaintGlyph(cairo_t* cr, const GlyphFn& glyph, double top, double bottom, const GlyphStyle& style);

// Bold lettering in a colour with a dark outline, centred on (cx, cy); `whiteRim` adds a white border
// round the outline so words stand out on any background.
void PaintLettering(cairo_t* cr, const char* text, double cx, double cy, double size, Color color,
                    bool whiteRim);

}  // namespace tools::art
