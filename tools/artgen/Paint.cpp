/*
 * Supplies the colour variants, gradient sources, shadows and raised fills that give the painted
 * pieces a common look. Colour helpers return changed copies, and the Source functions install a
 * colour or gradient as the context's current source. SoftShadow runs the caller's PathFn on a
 * context of its own and RaisedFill runs it twice, so a PathFn must add the same shape on each
 * call and should do nothing but build a path.
 */
#include "tools/artgen/Paint.h"

#include <cmath>

#include "tools/artgen/Canvas.h"

namespace tools::art {
namespace {

void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}

void SetPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);  // the context keeps its own reference
}

}  // namespace

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// The white takes over the alpha of `c`, so the mix changes brightness but not transparency.
// Darker does the same with black.
Color Lighter(Color c, float t) {
    return Mix(c, {1, 1, 1, c.a}, t);
}

Color Darker(Color c, float t) {
    return Mix(c, {0, 0, 0, c.a}, t);
}

Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    SetPattern(cr, pattern);
}

void SourceRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    AddStops(pattern, stops);
    SetPattern(cr, pattern);
}

void SoftShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Color color) {
    // Record the shape first to learn its extent: blurring only that box keeps big pictures fast.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(recording);
    // Only coverage matters; the colour is applied when the mask is painted.
    SetSource(rc, {0, 0, 0, 1});
    path(rc);
    cairo_fill(rc);
    cairo_destroy(rc);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    // A path that covers nothing has empty extents and paints no shadow.
    if (w > 0 && h > 0) {
        // Half the blur, rounded: a blur of 6 gives radius 3 and a margin of 11. The margin is
        // empty space into which the blurred edge can spread before the mask ends.
        const int radius = static_cast<int>(blur / 2.0 + 0.5);
        const int margin = radius * 3 + 2;
        const int left = static_cast<int>(std::floor(x)) - margin,
                  top = static_cast<int>(std::floor(y)) - margin;
        // The extra pixel makes up for flooring the origin. A shape from 10.6 with width 20.8 ends
        // at 31.4, but floor 10 plus ceil 21 reaches only 31.
        Canvas mask(static_cast<int>(std::ceil(w)) + margin * 2 + 1,
                    static_cast<int>(std::ceil(h)) + margin * 2 + 1);
        // The negative offset moves the shape's corner to the margin inside the mask; painting the
        // mask at left and top below undoes the shift and adds dx and dy.
        cairo_set_source_surface(mask.cr(), recording, -left, -top);
        cairo_paint(mask.cr());
        mask.Blur(radius);
        cairo_save(cr);
        SetSource(cr, color);
        cairo_mask_surface(cr, mask.surface(), left + dx, top + dy);
        cairo_restore(cr);
    }
    cairo_surface_destroy(recording);
}

void Glow(cairo_t* cr, const PathFn& path, double blur, Color color) {
    SoftShadow(cr, path, blur, 0, 0, color);
}

void RaisedFill(cairo_t* cr, const PathFn& path, Color color, double outline, double top, double bottom) {
    cairo_new_path(cr);
    path(cr);
    SourceLinear(cr, 0, top, 0, bottom,
                 {{0, Lighter(color, 0.35f)}, {0.55, color}, {1, Darker(color, 0.18f)}});
    cairo_fill_preserve(cr);
    if (outline > 0) {
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetSource(cr, Darker(color, 0.45f));
        cairo_stroke_preserve(cr);
    }
    // A light rim on the upper half only: clip to the shape, stroke it shifted down.
    cairo_save(cr);
    // cairo_clip uses up the path, which is why `path` is called again under the shifted
    // transform. For an outline of 4 the shift and the line width are both 4.6, so along a flat
    // top the rim covers 2.3 to 6.9 pixels below the edge, just inside the outline's inner half.
    // With an outline of 0 a 1 pixel rim is still drawn.
    cairo_clip(cr);
    cairo_translate(cr, 0, outline * 0.9 + 1.0);
    path(cr);
    cairo_set_line_width(cr, outline * 0.9 + 1.0);
    SourceLinear(cr, 0, top, 0, bottom,
                 {{0, {1, 1, 1, 0.55f}}, {0.5, {1, 1, 1, 0.0f}}, {1, {1, 1, 1, 0.0f}}});
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

}  // namespace tools::art
