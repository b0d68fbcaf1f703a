/*
 * Builds the coloured bubble sprites and lends their parts to other painters. One table, indexed
 * by colour number, holds the name, base colour and mark function, so the three lookups cannot
 * disagree with each other. For each colour the writer opens a new canvas, lays down the ball,
 * then the mark, then the gloss, and hands the canvas to the ArtWriter. That order matters, since
 * cairo paints each layer over the last.
 */
#include "tools/artgen/BubbleArt.h"

#include <array>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace tools::art {
namespace {

struct ColorInfo {
    const char* name;
    Color base;
    // Takes the context, the centre and a size. A plain function pointer is enough because the
    // yellow entry's lambda captures nothing.
    void (*mark)(cairo_t*, double, double, double);
};

// One distinct silhouette per colour, so the board reads without colour vision.
const std::array<ColorInfo, 7> kColors = {{
    {"red", palette::Red, Heart},
    {"blue", palette::Blue, Drop},
    {"yellow", palette::Yellow,
     [](cairo_t* cr, double cx, double cy, double s) { Star(cr, cx, cy + s * 0.04, s * 0.55, s * 0.24, 5); }},
    {"green", palette::Green, Clover},
    {"purple", palette::Purple, Crescent},
    {"orange", palette::Orange, Triangle},
    {"pink", palette::Pink, Diamond},
}};

// Colour numbers start at 1, so red (1) reads index 0 and pink (7) index 6. Zero wraps to a huge
// index, and at() then throws std::out_of_range, as it does for 8.
const ColorInfo& Info(int color) {
    return kColors.at(static_cast<size_t>(color - 1));
}

}  // namespace

Color BubbleColor(int color) {
    return Info(color).base;
}

const char* BubbleColorName(int color) {
    return Info(color).name;
}

PathFn ColorMark(int color, double cx, double cy, double size) {
    auto mark = Info(color).mark;
    // Captures by value, so the returned function stays valid after this call ends.
    return [=](cairo_t* cr) { mark(cr, cx, cy, size); };
}

void PaintSphere(cairo_t* cr, double cx, double cy, double r, Color base) {
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    SourceRadial(
        cr, cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r,
        {{0, Lighter(base, 0.5f)}, {0.45, base}, {0.86, Darker(base, 0.22f)}, {1, Darker(base, 0.42f)}});
    cairo_fill_preserve(cr);

    // Light bounced up from below keeps the lower edge from going flat.
    cairo_save(cr);
    // The clip confines the bounce light to the ball. Restoring drops the clip but not the path,
    // which cairo keeps outside its saved state, so the stroke below still follows the circle.
    cairo_clip_preserve(cr);
    SourceRadial(cr, cx + r * 0.25, cy + r * 0.95, 0, cx + r * 0.25, cy + r * 0.95, r * 0.75,
                 {{0, WithAlpha(Lighter(base, 0.55f), 0.7f)}, {1, WithAlpha(base, 0)}});
    cairo_fill_preserve(cr);
    cairo_restore(cr);

    cairo_set_line_width(cr, r * 0.05);
    SetSource(cr, Darker(base, 0.55f));
    cairo_stroke(cr);
}

void PaintGloss(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.3, cy - r * 0.48);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, r * 0.44, r * 0.24);
    SourceLinear(cr, 0, -r * 0.24, 0, r * 0.24, {{0, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0.08f}}});
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_new_path(cr);
    Circle(cr, cx - r * 0.64, cy - r * 0.02, r * 0.075);
    SetSource(cr, {1, 1, 1, 0.75f});
    cairo_fill(cr);

    // A thin rim of sky light along the lower right.
    cairo_new_path(cr);
    // Cairo's y axis points down, so angles grow clockwise: 0.15 to 1.45 radians runs from just
    // below the right side almost to the bottom.
    cairo_arc(cr, cx, cy, r * 0.86, 0.15, 1.45);
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, {1, 1, 1, 0.28f});
    cairo_stroke(cr);
}

void PaintMark(cairo_t* cr, const PathFn& mark, Color base) {
    SoftShadow(cr, mark, 5, 0, 3, WithAlpha(Darker(base, 0.6f), 0.55f));
    // The outline goes under the fill, so shapes made of overlapping parts show no inner seams.
    cairo_new_path(cr);
    mark(cr);
    double x0, y0, x1, y1;
    // The extents set both the outline width and the gradient's ends, so a mark 50 units tall gets
    // a 6-unit outline, half of which the fill then covers.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_set_line_width(cr, (y1 - y0) * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, Darker(base, 0.35f));
    cairo_stroke_preserve(cr);
    SourceLinear(cr, 0, y0, 0, y1, {{0, Lighter(base, 0.85f)}, {1, Lighter(base, 0.5f)}});
    cairo_fill(cr);
}

void WriteColorBubbles(ArtWriter& out) {
    const double c = kBubbleSize / 2.0;
    for (int color = 1; color <= static_cast<int>(kColors.size()); ++color) {
        Canvas canvas(kBubbleSize, kBubbleSize);
        cairo_t* cr = canvas.cr();
        PaintSphere(cr, c, c, kBubbleRadius, BubbleColor(color));
        PaintMark(cr, ColorMark(color, c, c + 2, 56), BubbleColor(color));
        PaintGloss(cr, c, c, kBubbleRadius);
        out.Sprite(std::string("Sprites/Bubbles/bubble_") + BubbleColorName(color), canvas);
    }
}

}  // namespace tools::art
