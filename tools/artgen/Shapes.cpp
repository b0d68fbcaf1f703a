/*
 * Turns a centre and a size into cairo path outlines, leaving all filling and stroking to the
 * caller. Each shape starts its own sub-path, so it is not joined to what came before, and several
 * can be stacked into one path for a single fill or clip. A caller that wants a shape alone
 * therefore has to clear the old path first. Angles follow cairo with y pointing down: -90 degrees
 * is the top, and growing angles run clockwise.
 */
#include "tools/artgen/Shapes.h"

#include <cmath>
#include <numbers>

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;

double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

}  // namespace

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// The path keeps its place after the restore, while the scaling is dropped, so a later stroke has
// an even width. Neither radius may be zero, as cairo rejects such a scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Here x and y are the top left corner. A radius above half the shorter side would make the
    // corner arcs overlap, so a 36 by 16 box asked for 20 gets 8.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, Rad(-90), 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Rad(90));
    cairo_arc(cr, x + r, y + h - r, r, Rad(90), Rad(180));
    cairo_arc(cr, x + r, y + r, r, Rad(180), Rad(270));
    cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // With rotation 0 the first corner lies straight to the right, so 6 sides give a
        // flat-topped hexagon.
        const double a = Rad(rotationDeg) + 2 * kPi * i / sides;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the two radii: 5 points give 10 corners, 36 degrees apart,
        // starting with an outer one at the top.
        const double a = Rad(-90) + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double size) {
    // The left half is drawn upwards and the right half mirrors its numbers downwards, so a change
    // on one side needs its twin.
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.62, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0,
                   cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.52);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0,
                   cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.62, cx, cy + s);
    cairo_close_path(cr);
}

void Drop(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.33;
    // Puts the lowest point exactly at cy + size / 2: for size 30, r is 9.9 and the arc's centre
    // lies 5.1 below cy.
    const double bottom = cy + size / 2 - r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - size / 2);
    cairo_curve_to(cr, cx + r * 0.35, cy - size * 0.2, cx + r, bottom - r * 0.55, cx + r, bottom);
    cairo_arc(cr, cx, bottom, r, 0, kPi);
    cairo_curve_to(cr, cx - r, bottom - r * 0.55, cx - r * 0.35, cy - size * 0.2, cx, cy - size / 2);
    cairo_close_path(cr);
}

void Clover(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.25;
    for (int i = 0; i < 3; ++i) {
        const double a = Rad(-90 + 120 * i);
        Circle(cr, cx + r * 0.95 * std::cos(a), cy - size * 0.05 + r * 0.95 * std::sin(a), r);
    }
    // The stem keeps the three leaves one shape.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - size * 0.05, cy);
    cairo_line_to(cr, cx + size * 0.05, cy);
    cairo_line_to(cr, cx + size * 0.16, cy + size * 0.5);
    cairo_line_to(cr, cx + size * 0.06, cy + size * 0.5);
    cairo_close_path(cr);
}

void Crescent(cairo_t* cr, double cx, double cy, double size) {
    const double r = size / 2;
    // Outer arc of the moon, then the inner arc of the bite, run backwards.
    const double bx = cx + r * 0.45, by = cy - r * 0.25, br = r * 0.82;
    // The circles cross at two points; a is the distance from the moon's centre to the line
    // through them, and h is half that line's length. Size 2 gives about 0.58 and 0.82.
    const double d = std::hypot(bx - cx, by - cy);
    const double a = (r * r - br * br + d * d) / (2 * d);
    const double h = std::sqrt(r * r - a * a);
    const double base = std::atan2(by - cy, bx - cx);
    const double spread = std::atan2(h, a);
    const double p1 = base + spread, p2 = base - spread;
    const double q1 = std::atan2(cy + r * std::sin(p1) - by, cx + r * std::cos(p1) - bx);
    const double q2 = std::atan2(cy + r * std::sin(p2) - by, cx + r * std::cos(p2) - bx);
    cairo_new_sub_path(cr);
    // The outer arc takes the long way round and skips the part inside the bite, which the second
    // arc then closes.
    cairo_arc(cr, cx, cy, r, p1, p2 + 2 * kPi);
    cairo_arc_negative(cr, bx, by, br, q2, q1);
    cairo_close_path(cr);
}

void Triangle(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.58;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = Rad(-90 + 120 * i);
        cairo_line_to(cr, cx + r * std::cos(a), cy + size * 0.1 + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - size / 2);
    cairo_line_to(cr, cx + size * 0.38, cy);
    cairo_line_to(cr, cx, cy + size / 2);
    cairo_line_to(cr, cx - size * 0.38, cy);
    cairo_close_path(cr);
}

void Bolt(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    const double pts[][2] = {{0.12, -0.5}, {-0.3, 0.06},  {-0.02, 0.06}, {-0.14, 0.5},
                             {0.3, -0.08}, {0.03, -0.08}, {0.18, -0.5}};
    cairo_new_sub_path(cr);
    for (const auto& p : pts)
        cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
}

void ShieldOutline(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.38, cx + s * 0.38, cy - s * 0.38, cx + s * 0.44,
                   cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.48, cy + s * 0.05, cx + s * 0.3, cy + s * 0.35, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.35, cx - s * 0.48, cy + s * 0.05, cx - s * 0.44,
                   cy - s * 0.4);
    cairo_curve_to(cr, cx - s * 0.38, cy - s * 0.38, cx - s * 0.2, cy - s * 0.38, cx, cy - s * 0.5);
    cairo_close_path(cr);
}

void Gear(cairo_t* cr, double cx, double cy, double r, int teeth) {
    cairo_new_sub_path(cr);
    const double inner = r * 0.78;
    for (int i = 0; i < teeth; ++i) {
        const double a0 = 2 * kPi * i / teeth;
        // A tooth owns an angle of 2 w centred on a0. Its top spans 0.4 w, and cairo's joining
        // lines between the arcs form the sloping flanks. With 8 teeth, w is 22.5 degrees and a
        // top is 9.
        const double w = kPi / teeth;
        cairo_arc(cr, cx, cy, inner, a0 - w * 0.5, a0 - w * 0.25);
        cairo_arc(cr, cx, cy, r, a0 - w * 0.2, a0 + w * 0.2);
        cairo_arc(cr, cx, cy, inner, a0 + w * 0.25, a0 + w * 0.5);
    }
    cairo_close_path(cr);
    // The hole, drawn the other way round so a winding fill leaves it open.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.36, 2 * kPi, 0);
    cairo_close_path(cr);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the visible ink and not the advance width. With a width of 20 and an x bearing of 2,
    // the text starts at cx - 12 and its ink covers cx - 10 to cx + 10.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text);
}

}  // namespace tools::art
