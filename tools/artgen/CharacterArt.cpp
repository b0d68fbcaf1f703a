/*
 * Paints the game's characters and props from simple vector shapes and writes them as sprites.
 * Small helpers fill, outline and shade a path, and the figures are stacked from them back to
 * front, so a later part hides the edges and roots of an earlier one. Reordering calls therefore
 * changes the picture. Coordinates are mostly fractions of the given width, height or size, with y
 * growing downwards, and loops over a side of -1 and 1 mirror a part about the centre line.
 * WriteCharacters at the end fixes the sprite names and pixel sizes.
 */
#include "tools/artgen/CharacterArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Consumes the current path. A shape that also needs an outline must be filled with
// cairo_fill_preserve instead, as Blob does.
void Fill(cairo_t* cr, Color color) {
    SetSource(cr, color);
    cairo_fill(cr);
}

// Strokes and then clears the current path, so a second stroke along the same line needs the path
// built again, as for the kitten's tail.
void Outline(cairo_t* cr, Color color, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, color);
    cairo_stroke(cr);
}

// A round shape with a soft top light and an outline: bodies, heads, ears.
void Blob(cairo_t* cr, const PathFn& shape, Color color, double top, double bottom, double outline) {
    // The top and bottom values only place the gradient and need not match the shape's real
    // bounds; beyond them the end colours carry on. An outline of 0 strokes nothing, which the
    // kitten's belly uses for a soft patch without a border.
    cairo_new_path(cr);
    shape(cr);
    SourceLinear(cr, 0, top, 0, bottom, {{0, Lighter(color, 0.3f)}, {0.6, color}, {1, Darker(color, 0.15f)}});
    cairo_fill_preserve(cr);
    Outline(cr, Darker(color, 0.55f), outline);
}

// Big friendly eyes: a dark pupil with a white catch light.
void Eye(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    Fill(cr, palette::Ink);
    cairo_new_path(cr);
    // The catch light sits up and to the left. Its farthest point lies about 0.84 r from the eye's
    // centre, so it stays inside the pupil.
    Circle(cr, x - r * 0.3, y - r * 0.35, r * 0.38);
    Fill(cr, palette::White);
}

void Cheeks(cairo_t* cr, double cx, double y, double spread, double r) {
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Ellipse(cr, cx + side * spread, y, r, r * 0.6);
        // The colour is less than half opaque, so the fur or skin below tints the blush.
        Fill(cr, {1, 0.45f, 0.55f, 0.45f});
    }
}

void Smile(cairo_t* cr, double cx, double cy, double w, double width) {
    cairo_new_path(cr);
    // With y pointing down, the arc from 45 to 135 degrees passes through the bottom of its circle
    // and curves like a smile. The numbers make w roughly the mouth's full width and cy the height
    // of its corners, with the middle dipping about 0.2 w lower.
    cairo_arc(cr, cx, cy - w * 0.5, w * 0.7, kPi * 0.25, kPi * 0.75);
    Outline(cr, palette::Ink, width);
}

void Balloon(cairo_t* cr, double w, double h, Color color) {
    // The radius follows the width, and the 6 added to it leaves that many pixels above the
    // balloon. At 128 wide, r is 53.76 and the centre lies at y 59.76; the height only decides
    // where the string ends.
    const double cx = w / 2.0, r = w * 0.42, cy = r + 6;
    cairo_new_path(cr);
    // The string is drawn first, starting just under the body, so the knot painted later covers
    // its upper end.
    cairo_move_to(cr, cx, cy + r * 1.15);
    cairo_curve_to(cr, cx - 14, cy + r * 1.5, cx + 14, cy + r * 1.8, cx - 2, h - 4.0);
    Outline(cr, Color::FromHex(0x8A8A9Aff), 2.5);
    const PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - r);
        // A Bezier curve does not reach its control points: the 1.35 r here gives a side that
        // bulges to only about 0.85 r. Widening the balloon therefore takes a larger change than
        // the number suggests.
        cairo_curve_to(c, cx + r * 1.35, cy - r, cx + r * 0.9, cy + r * 0.95, cx, cy + r * 1.12);
        cairo_curve_to(c, cx - r * 0.9, cy + r * 0.95, cx - r * 1.35, cy - r, cx, cy - r);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    SourceRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.2,
                 {{0, Lighter(color, 0.5f)}, {0.5, color}, {1, Darker(color, 0.35f)}});
    cairo_fill_preserve(cr);
    Outline(cr, Darker(color, 0.5f), 3);
    cairo_new_path(cr);
    Triangle(cr, cx, cy + r * 1.18, 14);
    Fill(cr, Darker(color, 0.2f));
    cairo_new_path(cr);
    Ellipse(cr, cx - r * 0.38, cy - r * 0.45, r * 0.16, r * 0.28);
    Fill(cr, {1, 1, 1, 0.65f});
}

void Dragon(cairo_t* cr, double size) {
    // Everything is placed around the centre of a square picture. At size 256, c is 128 and the
    // head's ellipse is centred at y 81.9 with a half height of 48.6, so its top lies near y 33.
    const double c = size / 2;
    const Color body = Color::FromHex(0x4FBF6Aff);
    const Color belly = Color::FromHex(0xF7E08Aff);
    // Wings behind the body.
    for (double side : {-1.0, 1.0}) {
        const PathFn wing = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, c + side * size * 0.12, c - size * 0.05);
            cairo_curve_to(k, c + side * size * 0.3, c - size * 0.4, c + side * size * 0.48, c - size * 0.3,
                           c + side * size * 0.46, c - size * 0.12);
            cairo_curve_to(k, c + side * size * 0.38, c - size * 0.1, c + side * size * 0.36, c + size * 0.02,
                           c + side * size * 0.14, c + size * 0.1);
            cairo_close_path(k);
        };
        Blob(cr, wing, Color::FromHex(0xF2836Bff), c - size * 0.35, c + size * 0.1, size * 0.02);
    }
    // The body covers the wing roots, which start 0.12 of the size from the centre, well inside
    // its half width of 0.22. The paler belly then goes on top.
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, c, c + size * 0.16, size * 0.22, size * 0.26); }, body,
        c - size * 0.1, c + size * 0.42, size * 0.022);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, c, c + size * 0.2, size * 0.14, size * 0.18); }, belly, c,
        c + size * 0.38, size * 0.012);
    // The horns precede the head, so whatever part of them falls inside its ellipse disappears
    // behind it.
    for (double side : {-1.0, 1.0})
        Blob(
            cr, [=](cairo_t* k) { Triangle(k, c + side * size * 0.12, c - size * 0.37, size * 0.12); },
            palette::Cream, c - size * 0.43, c - size * 0.3, size * 0.015);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, c, c - size * 0.18, size * 0.22, size * 0.19); }, body,
        c - size * 0.37, c, size * 0.022);
    // The muzzle is a lighter, thinly outlined patch on the head; the nostrils further down are
    // placed to land on it.
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, c, c - size * 0.1, size * 0.11, size * 0.07); },
        Lighter(body, 0.35f), c - size * 0.17, c - size * 0.03, size * 0.012);
    Eye(cr, c - size * 0.09, c - size * 0.22, size * 0.045);
    Eye(cr, c + size * 0.09, c - size * 0.22, size * 0.045);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Circle(cr, c + side * size * 0.035, c - size * 0.11, size * 0.012);
        Fill(cr, Darker(body, 0.6f));
    }
    Cheeks(cr, c, c - size * 0.12, size * 0.15, size * 0.035);
}

void Dragonfly(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    for (double side : {-1.0, 1.0})
        for (double row : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_save(cr);
            // Only the path is built in the moved and turned coordinates. Cairo stores path points
            // already transformed, so they keep their place after the restore, while the outline
            // is stroked in the normal coordinates.
            cairo_translate(cr, cx + side * w * 0.24, cy + row * h * 0.1 - h * 0.08);
            // The product of side and row flips the tilt across both axes, so the four wings
            // mirror one another.
            cairo_rotate(cr, side * row * -0.25);
            Ellipse(cr, 0, 0, w * 0.24, h * 0.09);
            cairo_restore(cr);
            SetSource(cr, {0.75f, 0.95f, 1, 0.55f});
            cairo_fill_preserve(cr);
            Outline(cr, {0.35f, 0.6f, 0.85f, 0.9f}, 2);
        }
    const Color body = Color::FromHex(0x3A8CE8ff);
    // The body and then the head are painted over the inner ends of the see-through wings, which
    // reach almost to the centre line.
    Blob(
        cr, [=](cairo_t* k) { RoundedRect(k, cx - w * 0.05, cy - h * 0.15, w * 0.1, h * 0.6, w * 0.05); },
        body, cy - h * 0.15, cy + h * 0.45, 2.5);
    Blob(
        cr, [=](cairo_t* k) { Circle(k, cx, cy - h * 0.24, w * 0.11); }, body, cy - h * 0.36, cy - h * 0.12,
        2.5);
    Eye(cr, cx - w * 0.045, cy - h * 0.27, w * 0.03);
    Eye(cr, cx + w * 0.045, cy - h * 0.27, w * 0.03);
    Smile(cr, cx, cy - h * 0.18, w * 0.04, 2);
}

void SnowmanBody(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const Color snow = Color::FromHex(0xF4F8FFff);
    // Centres scale with the height but radii with the width, so the aspect ratio decides the
    // overlap. At 192 by 256 the lower ball starts at y 97.3 and the head ends at y 130.6; the
    // head comes second, so its edge stays whole.
    Blob(
        cr, [=](cairo_t* k) { Circle(k, cx, h * 0.68, w * 0.4); }, snow, h * 0.4, h * 0.98, 3.5);
    Blob(
        cr, [=](cairo_t* k) { Circle(k, cx, h * 0.3, w * 0.28); }, snow, h * 0.1, h * 0.5, 3.5);
    Eye(cr, cx - w * 0.1, h * 0.27, w * 0.04);
    Eye(cr, cx + w * 0.1, h * 0.27, w * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, h * 0.31);
    cairo_line_to(cr, cx + w * 0.2, h * 0.35);
    cairo_line_to(cr, cx, h * 0.36);
    cairo_close_path(cr);
    Fill(cr, palette::Orange);
    Smile(cr, cx, h * 0.42, w * 0.06, 3);
    Cheeks(cr, cx, h * 0.36, w * 0.16, w * 0.04);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The buttons sit at 0.58, 0.68 and 0.78 of the height. At 256 tall the first is at y
        // 148.5, just clear of the head's lower edge.
        Circle(cr, cx, h * (0.58 + 0.1 * i), w * 0.035);
        Fill(cr, palette::Ink);
    }
}

void SnowmanHat(cairo_t* cr, double w, double h) {
    const Color hat = Color::FromHex(0x2E2E48ff);
    // The brim goes first. The crown reaches down to 0.8 h, overlapping the brim that begins at
    // 0.72 h, so no gap can open between them.
    Blob(
        cr, [=](cairo_t* k) { RoundedRect(k, w * 0.05, h * 0.72, w * 0.9, h * 0.2, h * 0.08); }, hat,
        h * 0.72, h * 0.92, 3);
    Blob(
        cr, [=](cairo_t* k) { RoundedRect(k, w * 0.22, h * 0.08, w * 0.56, h * 0.72, h * 0.08); }, hat,
        h * 0.08, h * 0.8, 3);
    cairo_new_path(cr);
    // The band repeats the crown's left edge and width; change them together or it will stick out
    // or fall short.
    cairo_rectangle(cr, w * 0.22, h * 0.56, w * 0.56, h * 0.12);
    Fill(cr, palette::Red);
}

void SnowmanTie(cairo_t* cr, double w, double h) {
    const Color tie = palette::Red;
    for (double side : {-1.0, 1.0}) {
        const PathFn wing = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            // Both halves of the bow meet in a point at the centre, which the round knot painted
            // last conceals.
            cairo_move_to(k, w / 2, h / 2);
            cairo_line_to(k, w / 2 + side * w * 0.45, h * 0.12);
            cairo_line_to(k, w / 2 + side * w * 0.45, h * 0.88);
            cairo_close_path(k);
        };
        Blob(cr, wing, tie, h * 0.1, h * 0.9, 3);
    }
    Blob(
        cr, [=](cairo_t* k) { Circle(k, w / 2, h / 2, h * 0.18); }, Darker(tie, 0.1f), h * 0.3, h * 0.7, 3);
}

void SnowmanGlow(cairo_t* cr, double w, double h, bool withHat) {
    // The parts form one path, so the glow follows the joined silhouette instead of being laid on
    // ball by ball.
    const PathFn shape = [=](cairo_t* k) {
        // These fractions differ from the body's because the canvas is larger. Measured up from
        // the bottom edge, the balls are centred at 86.4 and 178.6 pixels here and at 81.9 and
        // 179.2 in the snowman sprite, so the two nearly match when their lower edges coincide.
        // Moving a ball in one means adjusting the other.
        Circle(k, w / 2, h * 0.7, w * 0.36);
        Circle(k, w / 2, h * 0.38, w * 0.25);
        if (withHat) RoundedRect(k, w * 0.32, h * 0.04, w * 0.36, h * 0.22, 6);
    };
    Glow(cr, shape, 18, {1, 0.95f, 0.6f, 0.9f});
}

void Bucket(cairo_t* cr, double w, double h) {
    const PathFn pail = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, w * 0.06, h * 0.22);
        cairo_line_to(k, w * 0.94, h * 0.22);
        cairo_line_to(k, w * 0.82, h * 0.95);
        cairo_line_to(k, w * 0.18, h * 0.95);
        cairo_close_path(k);
    };
    SoftShadow(cr, pail, 6, 0, 4, {0, 0, 0, 0.35f});
    Blob(cr, pail, palette::Wood, h * 0.2, h * 0.95, 4);
    for (double y : {0.42, 0.75}) {
        cairo_new_path(cr);
        // The 0.16 follows the slope of the pail's sides, which move in by 0.12 w over 0.73 h.
        // Each hoop thus starts about 0.03 w inside the edge, leaving room for its round caps.
        cairo_move_to(cr, w * (0.06 + 0.16 * y), h * y);
        cairo_line_to(cr, w * (0.94 - 0.16 * y), h * y);
        Outline(cr, palette::Silver, 6);
    }
    // Painted last, the rim spans 0.14 h to 0.28 h and hides the pail's straight upper edge at
    // 0.22 h.
    Blob(
        cr, [=](cairo_t* k) { RoundedRect(k, w * 0.02, h * 0.14, w * 0.96, h * 0.14, h * 0.06); },
        Darker(palette::Wood, 0.15f), h * 0.14, h * 0.28, 3);
}

}  // namespace

void PaintChick(cairo_t* cr, double cx, double cy, double size) {
    // Size is the diameter of the round body alone; the tuft rises to 1.25 r above the centre, so
    // callers need extra room there.
    const double r = size / 2;
    const Color body = Color::FromHex(0xFFD84Aff);
    SoftShadow(cr, [=](cairo_t* k) { Circle(k, cx, cy, r); }, r * 0.2, 0, r * 0.1, {0, 0, 0, 0.3f});
    // A tuft of feathers on top.
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx + r * 0.1, cy - r * 0.95, r * 0.16, r * 0.3); }, body,
        cy - r * 1.2, cy - r * 0.7, r * 0.07);
    // The body follows the tuft and hides its lower end, which reaches down to 0.65 r above the
    // centre.
    Blob(
        cr, [=](cairo_t* k) { Circle(k, cx, cy, r); }, body, cy - r, cy + r, r * 0.08);
    Eye(cr, cx - r * 0.35, cy - r * 0.12, r * 0.16);
    Eye(cr, cx + r * 0.35, cy - r * 0.12, r * 0.16);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.18, cy + r * 0.12);
    cairo_line_to(cr, cx + r * 0.18, cy + r * 0.12);
    cairo_line_to(cr, cx, cy + r * 0.38);
    cairo_close_path(cr);
    SetSource(cr, palette::Orange);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(palette::Orange, 0.4f), r * 0.05);
    Cheeks(cr, cx, cy + r * 0.2, r * 0.55, r * 0.14);
}

void PaintGhost(cairo_t* cr, double cx, double cy, double size) {
    const double w = size * 0.78, top = cy - size / 2, bottom = cy + size / 2;
    const PathFn body = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        // From pi to 2 pi the arc runs over the top from left to right. The path then drops down
        // the right side, returns along the hem to the left, and closing it draws the left side.
        cairo_arc(k, cx, top + w / 2, w / 2, kPi, 2 * kPi);
        cairo_line_to(k, cx + w / 2, bottom - size * 0.1);
        const int waves = 4;
        for (int i = 0; i < waves; ++i) {
            // Each wave starts where the previous one ended, so the last one lands exactly on the
            // left edge. Its control points lie 0.14 of the size below its ends, and the curve
            // goes three quarters of that way, which puts the lobes about level with the bottom.
            const double x0 = cx + w / 2 - w * i / waves, x1 = x0 - w / waves;
            cairo_curve_to(k, x0 - w * 0.05, bottom + size * 0.04, x1 + w * 0.05, bottom + size * 0.04, x1,
                           bottom - size * 0.1);
        }
        cairo_close_path(k);
    };
    SoftShadow(cr, body, size * 0.08, 0, size * 0.05, {0.2f, 0.1f, 0.4f, 0.4f});
    Blob(cr, body, Color::FromHex(0xFBFAFFff), top, bottom, size * 0.04);
    Eye(cr, cx - w * 0.18, cy - size * 0.08, size * 0.07);
    Eye(cr, cx + w * 0.18, cy - size * 0.08, size * 0.07);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy + size * 0.1, size * 0.07, size * 0.09);
    SetSource(cr, palette::Ink);
    cairo_fill(cr);
    Cheeks(cr, cx, cy + size * 0.03, w * 0.32, size * 0.06);
}

void PaintPanda(cairo_t* cr, double cx, double cy, double size) {
    // The head's half width is only 0.36 of the size because the ears stand out above it, their
    // tops reaching 1.1 r from the centre.
    const double r = size * 0.36;
    const Color dark = Color::FromHex(0x2F2F3Aff);
    for (double side : {-1.0, 1.0})
        Blob(
            cr, [=](cairo_t* k) { Circle(k, cx + side * r * 0.78, cy - r * 0.78, r * 0.32); }, dark,
            cy - r * 1.1, cy - r * 0.46, r * 0.05);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, cy, r, r * 0.9); }, palette::White, cy - r, cy + r, r * 0.05);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * r * 0.36, cy - r * 0.08);
        // The turn changes sign with the side, so the dark patches lean in mirrored directions.
        // The restore follows before the fill, and the eye after it uses plain coordinates again.
        cairo_rotate(cr, side * 0.5);
        cairo_new_path(cr);
        Ellipse(cr, 0, 0, r * 0.22, r * 0.3);
        cairo_restore(cr);
        SetSource(cr, dark);
        cairo_fill(cr);
        Eye(cr, cx + side * r * 0.34, cy - r * 0.12, r * 0.1);
    }
    cairo_new_path(cr);
    Ellipse(cr, cx, cy + r * 0.25, r * 0.13, r * 0.09);
    Fill(cr, dark);
    Smile(cr, cx, cy + r * 0.5, r * 0.12, r * 0.05);
    Cheeks(cr, cx, cy + r * 0.3, r * 0.6, r * 0.12);
}

void PaintOwl(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.36;
    const Color feather = Color::FromHex(0xA7744Aff);
    // The ear tufts come before the body, so the body covers the part of them that lies within its
    // outline.
    for (double side : {-1.0, 1.0})
        Blob(
            cr, [=](cairo_t* k) { Triangle(k, cx + side * r * 0.6, cy - r * 0.9, r * 0.5); }, feather,
            cy - r * 1.2, cy - r * 0.6, r * 0.05);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, cy, r * 0.95, r); }, feather, cy - r, cy + r, r * 0.05);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, cy + r * 0.35, r * 0.6, r * 0.55); }, palette::Parchment, cy,
        cy + r * 0.9, r * 0.03);
    for (double side : {-1.0, 1.0}) {
        Blob(
            cr, [=](cairo_t* k) { Circle(k, cx + side * r * 0.36, cy - r * 0.2, r * 0.3); }, palette::White,
            cy - r * 0.5, cy + r * 0.1, r * 0.04);
        // The pupils sit slightly nearer the centre line and lower than their white discs, and are
        // half as wide, leaving a white ring around them.
        Eye(cr, cx + side * r * 0.34, cy - r * 0.18, r * 0.15);
    }
    cairo_new_path(cr);
    Diamond(cr, cx, cy + r * 0.08, r * 0.26);
    SetSource(cr, palette::Orange);
    cairo_fill(cr);
}

void PaintDevil(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.42;
    const Color skin = Color::FromHex(0xC23A5Aff);
    for (double side : {-1.0, 1.0}) {
        const PathFn horn = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            // The horn's inner root, at 0.35 r across and 0.7 r up, lies inside the ball, so the
            // sphere painted next conceals the joint.
            cairo_move_to(k, cx + side * r * 0.35, cy - r * 0.7);
            cairo_curve_to(k, cx + side * r * 0.6, cy - r * 1.1, cx + side * r * 0.85, cy - r * 1.05,
                           cx + side * r * 0.95, cy - r * 1.2);
            cairo_curve_to(k, cx + side * r * 0.95, cy - r * 0.8, cx + side * r * 0.8, cy - r * 0.55,
                           cx + side * r * 0.65, cy - r * 0.5);
            cairo_close_path(k);
        };
        Blob(cr, horn, palette::Cream, cy - r * 1.2, cy - r * 0.5, r * 0.05);
    }
    PaintSphere(cr, cx, cy, r, skin);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * r * 0.15, cy - r * 0.3);
        cairo_line_to(cr, cx + side * r * 0.55, cy - r * 0.42);
        Outline(cr, palette::Ink, r * 0.08);
        Eye(cr, cx + side * r * 0.33, cy - r * 0.1, r * 0.12);
    }
    // A cheeky grin with one fang.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.4, cy + r * 0.25);
    cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.55, cx + r * 0.15, cy + r * 0.55, cx + r * 0.4,
                   cy + r * 0.25);
    // Closing the curve draws a straight upper lip between the corners, turning the arc into a
    // filled grin.
    cairo_close_path(cr);
    Fill(cr, palette::Ink);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.1, cy + r * 0.36);
    cairo_line_to(cr, cx + r * 0.24, cy + r * 0.34);
    // The fang's tip at 0.48 r passes the grin's lower edge, which is near 0.43 r at that point,
    // so it pokes out over the skin.
    cairo_line_to(cr, cx + r * 0.18, cy + r * 0.48);
    cairo_close_path(cr);
    Fill(cr, palette::White);
    // Comes last so the shine lies over the face as well, as on the coloured bubbles.
    PaintGloss(cr, cx, cy, r);
}

void PaintDiamond(cairo_t* cr, double cx, double cy, double size, Color color) {
    // These are half sizes. The gem is as wide as the given size but only 0.725 of it tall, from
    // 0.55 h above the centre to 0.9 h below.
    const double w = size * 0.5, h = size * 0.5;
    const double top = cy - h * 0.55, girdle = cy - h * 0.15, tip = cy + h * 0.9;
    const PathFn gem = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, cx - w * 0.55, top);
        cairo_line_to(k, cx + w * 0.55, top);
        cairo_line_to(k, cx + w, girdle);
        cairo_line_to(k, cx, tip);
        cairo_line_to(k, cx - w, girdle);
        cairo_close_path(k);
    };
    SoftShadow(cr, gem, size * 0.06, 0, size * 0.04, {0, 0.1f, 0.3f, 0.45f});
    Blob(cr, gem, color, top, tip, size * 0.035);
    // All facet lines go into one path with a single stroke. The colour is translucent, and
    // separate strokes would show darker spots where lines meet.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, girdle);
    cairo_line_to(cr, cx + w, girdle);
    cairo_move_to(cr, cx - w * 0.55, top);
    cairo_line_to(cr, cx - w * 0.3, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + w * 0.3, girdle);
    cairo_line_to(cr, cx + w * 0.55, top);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx - w * 0.3, girdle);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w * 0.3, girdle);
    Outline(cr, WithAlpha(Darker(color, 0.5f), 0.7f), size * 0.018);
    cairo_new_path(cr);
    // The 2-pixel insets are fixed and do not scale with the gem, so they matter more at small
    // sizes.
    cairo_move_to(cr, cx - w * 0.5, top + 2);
    cairo_line_to(cr, cx - w * 0.05, top + 2);
    cairo_line_to(cr, cx - w * 0.32, girdle - 2);
    cairo_close_path(cr);
    Fill(cr, {1, 1, 1, 0.6f});
}

// The shooter cat, in parts that its skeleton moves: a sitting body, a head with ears, a throwing
// paw hanging from its shoulder and a tail from its seat.
constexpr Color kCatFur = Color::FromHex(0xF2A65Aff);
constexpr Color kCatBelly = Color::FromHex(0xFFE9C7ff);

void CatBody(cairo_t* cr, double w, double h) {
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, w / 2, h * 0.56, w * 0.4, h * 0.42); }, kCatFur, h * 0.14, h * 0.98,
        w * 0.03);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, w / 2, h * 0.64, w * 0.22, h * 0.28); }, kCatBelly, h * 0.36,
        h * 0.92, w * 0.02);
    // The front paws go on last, over the lower edge of the body and belly.
    for (double side : {-1.0, 1.0})
        Blob(
            cr, [=](cairo_t* k) { Ellipse(k, w / 2 + side * w * 0.2, h * 0.92, w * 0.13, h * 0.07); },
            kCatBelly, h * 0.85, h * 0.99, w * 0.02);
}

void CatHead(cairo_t* cr, double w, double h) {
    for (double side : {-1.0, 1.0}) {
        const PathFn ear = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, w / 2 + side * w * 0.12, h * 0.3);
            cairo_line_to(k, w / 2 + side * w * 0.4, h * 0.04);
            cairo_line_to(k, w / 2 + side * w * 0.42, h * 0.42);
            cairo_close_path(k);
        };
        Blob(cr, ear, kCatFur, h * 0.04, h * 0.42, w * 0.025);
    }
    // The head shares the ears' colour and is painted over their bases, so only the outer part of
    // each ear keeps its outline.
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, w / 2, h * 0.58, w * 0.42, h * 0.38); }, kCatFur, h * 0.2, h * 0.96,
        w * 0.025);
    Eye(cr, w * 0.36, h * 0.55, w * 0.07);
    Eye(cr, w * 0.64, h * 0.55, w * 0.07);
    Cheeks(cr, w / 2, h * 0.72, w * 0.25, w * 0.07);
    cairo_new_path(cr);
    Triangle(cr, w / 2, h * 0.68, w * 0.06);
    Fill(cr, Color::FromHex(0xE86A7Aff));
    Smile(cr, w / 2, h * 0.76, w * 0.08, w * 0.02);
}

void CatArm(cairo_t* cr, double w, double h) {
    Blob(
        cr, [=](cairo_t* k) { RoundedRect(k, w * 0.18, h * 0.04, w * 0.64, h * 0.8, w * 0.3); }, kCatFur, 0,
        h, w * 0.06);
    // The lighter paw covers the sleeve's lower end. At 40 by 72 it spans y 43.2 to 72, while the
    // sleeve stops near 60.5, so the paw forms the tip of the arm.
    Blob(
        cr, [=](cairo_t* k) { Circle(k, w / 2, h * 0.8, w * 0.36); }, kCatBelly, h * 0.6, h, w * 0.06);
}

void CatTail(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.06, h * 0.7);
    cairo_curve_to(cr, w * 0.4, h * 0.95, w * 0.7, h * 0.2, w * 0.9, h * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h * 0.36);
    SetSource(cr, Darker(kCatFur, 0.55f));
    // One path is stroked twice: first wide and dark, then narrower in fur colour. At 48 tall the
    // widths are 17.3 and 13.4, leaving a rim of about 1.9 pixels on both sides.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, h * 0.28);
    SetSource(cr, kCatFur);
    cairo_stroke(cr);
}

// A ginger kitten sitting, seen from the front: the body, the head with its ears, and the tail curled
// round at the side.
void Kitten(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    const Color fur = Color::FromHex(0xF2A03Dff);
    const Color light = Color::FromHex(0xFFE2B8ff);
    cairo_new_path(cr);
    // The tail is traced twice because Outline clears the path, once as a dark rim and once as
    // narrower fur. Both copies must keep the same points. Its root lies just inside the body's
    // ellipse, so the body drawn next hides it.
    cairo_move_to(cr, cx + w * 0.22, h * 0.86);
    cairo_curve_to(cr, cx + w * 0.5, h * 0.86, cx + w * 0.48, h * 0.55, cx + w * 0.36, h * 0.5);
    Outline(cr, Darker(fur, 0.35f), w * 0.09);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + w * 0.22, h * 0.86);
    cairo_curve_to(cr, cx + w * 0.5, h * 0.86, cx + w * 0.48, h * 0.55, cx + w * 0.36, h * 0.5);
    Outline(cr, fur, w * 0.06);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, h * 0.7, w * 0.3, h * 0.24); }, fur, h * 0.46, h * 0.94, 3);
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, h * 0.74, w * 0.15, h * 0.16); }, light, h * 0.58, h * 0.9, 0);
    // The ears precede the head, which covers their lower parts. The pink inner triangle is inset
    // from the outer one so a band of fur remains around it.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * w * 0.3, h * 0.3);
        cairo_line_to(cr, cx + side * w * 0.27, h * 0.04);
        cairo_line_to(cr, cx + side * w * 0.08, h * 0.2);
        cairo_close_path(cr);
        SetSource(cr, fur);
        cairo_fill_preserve(cr);
        Outline(cr, Darker(fur, 0.4f), 3);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * w * 0.25, h * 0.24);
        cairo_line_to(cr, cx + side * w * 0.24, h * 0.1);
        cairo_line_to(cr, cx + side * w * 0.14, h * 0.2);
        cairo_close_path(cr);
        Fill(cr, Color::FromHex(0xF7A8B8ff));
    }
    Blob(
        cr, [=](cairo_t* k) { Ellipse(k, cx, h * 0.32, w * 0.3, h * 0.2); }, fur, h * 0.12, h * 0.52, 3);
    Eye(cr, cx - w * 0.12, h * 0.3, w * 0.05);
    Eye(cr, cx + w * 0.12, h * 0.3, w * 0.05);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.035, h * 0.37);
    cairo_line_to(cr, cx + w * 0.035, h * 0.37);
    cairo_line_to(cr, cx, h * 0.4);
    cairo_close_path(cr);
    Fill(cr, Color::FromHex(0xE0607Aff));
    Smile(cr, cx, h * 0.42, w * 0.05, 2);
    for (double side : {-1.0, 1.0})
        for (double tilt : {-0.03, 0.02}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * w * 0.1, h * 0.39);
            // The two tilts fan the whiskers out from one spot: starting at 0.39 h, they end at
            // 0.36 h and 0.41 h.
            cairo_line_to(cr, cx + side * w * 0.3, h * (0.39 + tilt));
            Outline(cr, WithAlpha(Darker(fur, 0.6f), 0.8f), 1.5);
        }
    Cheeks(cr, cx, h * 0.4, w * 0.3, w * 0.04);
}

// The painters scale to the size given here, but line widths passed as plain numbers, such as the
// snowman's 3.5, stay in pixels. Enlarging a sprite therefore makes those outlines look thinner.
void WriteCharacters(ArtWriter& out) {
    const struct {
        const char* name;
        Color color;
    } balloons[] = {
        {"BalloonBlue", palette::Blue}, {"BalloonYellow", palette::Yellow}, {"BalloonGreen", palette::Green}};
    for (const auto& b : balloons)
        out.Sprite(std::string("Sprites/") + b.name, 128, 224,
                   [&](cairo_t* cr, double w, double h) { Balloon(cr, w, h, b.color); });

    const std::string characters = "Sprites/Characters/";
    // The dragon takes a single size, so the width stands for both dimensions and the canvas has
    // to stay square.
    out.Sprite(characters + "dragon", 256, 256, [](cairo_t* cr, double w, double) { Dragon(cr, w); });
    out.Sprite(characters + "dragonfly", 192, 160, Dragonfly);
    out.Sprite(characters + "cat_body", 128, 128, CatBody);
    out.Sprite(characters + "cat_head", 128, 112, CatHead);
    out.Sprite(characters + "cat_arm", 40, 72, CatArm);
    out.Sprite(characters + "cat_tail", 96, 48, CatTail);
    out.Sprite(characters + "snowman", 192, 256, SnowmanBody);
    out.Sprite(characters + "snowman_hat", 128, 112, SnowmanHat);
    out.Sprite(characters + "snowman_tie", 96, 56, SnowmanTie);
    // The canvas is 32 pixels wider and taller than the snowman's, which leaves space for the glow
    // around the silhouette.
    out.Sprite(characters + "snowman_highlight", 224, 288,
               [](cairo_t* cr, double w, double h) { SnowmanGlow(cr, w, h, false); });
    out.Sprite(characters + "snowman_highlight_hat", 224, 288,
               [](cairo_t* cr, double w, double h) { SnowmanGlow(cr, w, h, true); });
    out.Sprite(characters + "bucket", 192, 144, Bucket);
    out.Sprite(characters + "kitten", 128, 144, Kitten);
    // Shifted 8 down to make room for the tuft: with a radius of 46.1 around y 72, the tuft tops
    // out near y 14 and the body ends near y 118.
    out.Sprite(characters + "chick", 128, 128,
               [](cairo_t* cr, double w, double h) { PaintChick(cr, w / 2, h / 2 + 8, w * 0.72); });
    out.Sprite(characters + "ghost", 128, 128,
               [](cairo_t* cr, double w, double h) { PaintGhost(cr, w / 2, h / 2, h * 0.86); });
    // The horns rise to 1.2 r above the centre but the ball ends 1 r below it, hence the shift of
    // 6. With r about 51, the figure runs from roughly y 9 to y 121 of 128.
    out.Sprite(characters + "devil", 128, 128,
               [](cairo_t* cr, double w, double h) { PaintDevil(cr, w / 2, h / 2 + 6, h * 0.95); });
    out.Sprite(characters + "diamond", 128, 128, [](cairo_t* cr, double w, double h) {
        PaintDiamond(cr, w / 2, h / 2, h * 0.95, palette::Diamond);
    });
}

}  // namespace tools::art
