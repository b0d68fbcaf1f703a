/*
 * Paints a shape in layers: an optional soft shadow, a grown silhouette in the outline colour,
 * then the shape itself with a vertical gradient. The glyph callback runs once per layer and must
 * rebuild its path each time, because Ink consumes it. It must leave the source alone, since
 * PaintGlyph sets the outline and fill colours before calling it.
 */
#include "tools/artgen/Glyph.h"

#include <cmath>

#include "tools/artgen/Shapes.h"

namespace tools::art {

void Ink::Fill() {
    if (m_grow > 0) {
        // A stroke is centred on the path, so half of it falls outside: growing by 4 needs a line
        // width of 8.
        cairo_set_line_width(m_cr, m_grow * 2);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m_cr);
    }
    cairo_fill(m_cr);
}

void Ink::Stroke(double width) {
    cairo_set_line_width(m_cr, width + m_grow * 2);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_cr);
}

void PaintGlyph(cairo_t* cr, const GlyphFn& glyph, double top, double bottom, const GlyphStyle& style) {
    const double grow = style.outlineWidth;
    if (style.shadow > 0) {
        const PathFn silhouette = [&](cairo_t* mask) {
            // The glyph paints itself into the mask; the path left for the caller to fill is empty.
            Ink ink(mask, grow);
            glyph(ink);
        };
        // Capped so big lettering keeps its shadow inside the sprite.
        SoftShadow(cr, silhouette, std::fmin(grow * 1.5 + 2, 9), 0, std::fmin(grow * 0.8 + 1.5, 5),
                   {0, 0, 0, static_cast<float>(style.shadow)});
    }
    cairo_new_path(cr);
    Ink outline(cr, grow);
    SetSource(cr, style.outline);
    glyph(outline);
    Ink fill(cr, 0);
    SourceLinear(cr, 0, top, 0, bottom, {{0, style.top}, {1, style.bottom}});
    glyph(fill);
}

void PaintLettering(cairo_t* cr, const char* text, double cx, double cy, double size, Color color,
                    bool whiteRim) {
    const GlyphFn glyph = [=](Ink& ink) {
        Text(ink.cr(), text, cx, cy, size);
        ink.Fill();
    };
    GlyphStyle style;
    style.top = Lighter(color, 0.55f);
    style.bottom = Darker(color, 0.1f);
    style.outline = Darker(color, 0.65f);
    style.outlineWidth = size * (whiteRim ? 0.045 : 0.08);
    if (whiteRim) {
        const Color white = {1, 1, 1, 1};
        GlyphStyle rim;
        rim.top = white;
        rim.bottom = white;
        rim.outline = white;
        rim.outlineWidth = size * 0.11;
        PaintGlyph(cr, glyph, cy - size, cy + size, rim);
        // The rim pass has already cast the shadow; a second one would fall on the white border.
        // At size 100 the rim grows by 11 and the outline by 4.5, leaving 6.5 of white.
        style.shadow = 0;
    }
    PaintGlyph(cr, glyph, cy - size * 0.4, cy + size * 0.4, style);
}

}  // namespace tools::art
