/*
 * Paints the special bubbles and overlays and stores each as a sprite. Pieces() is the one table
 * that ties a name and a canvas size to a painter; one public function paints a single entry by
 * name, and the other writes them all. Painters work from back to front in pixel coordinates of
 * their own canvas, with the origin at its top left. They leave colours and line settings behind
 * on the context, but undo their clips and dashes, which would spoil the layers that follow.
 */
#include "tools/artgen/SpecialBubbleArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/common/Xorshift32.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
// C is both the x and the y of the canvas centre. Painters mix C and R with fixed pixel numbers,
// so a new kBubbleSize would resize only part of the art.
constexpr double C = kBubbleSize / 2.0;
constexpr double R = kBubbleRadius;

// Stroking clears the current path, so a shape that also needs a fill must be filled first with
// the preserving call. Caps and joins stay round afterwards, and a dash pattern is left as it was
// found.
void Stroke(cairo_t* cr, Color color, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, color);
    cairo_stroke(cr);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r, Color color, double width) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The first arm points straight up. Twigs get shorter towards the tip: with r 26 they are
        // about 8.6 long at 45% of the arm and 4.4 at 72%.
        const double a = kPi / 3 * i - kPi / 2;
        const double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        for (double t : {0.45, 0.72}) {
            const double bx = cx + r * t * std::cos(a), by = cy + r * t * std::sin(a);
            const double len = r * (1.0 - t) * 0.6;
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + len * std::cos(a + side * 0.8), by + len * std::sin(a + side * 0.8));
            }
        }
    }
    Stroke(cr, color, width);
}

// Zigzag cracks from points on the rim towards the centre.
void Cracks(cairo_t* cr, double cx, double cy, double r, int count, uint32_t seed, Color color,
            double width) {
    // The fixed seed repeats the same cracks on every run. Adding or reordering a draw would move
    // the cracks that come after it.
    Xorshift32 rng(seed);
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        double a = rng.Range(0, 2 * kPi);
        double d = r * 0.98;
        cairo_move_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        const double end = rng.Range(0.15, 0.5) * r;
        // Each step goes inwards by 12 to 22% of r and sways by up to 0.35 radians, so d is sure
        // to pass the target. The last step may overshoot it a little.
        while (d > end) {
            d -= rng.Range(0.12, 0.22) * r;
            a += rng.Range(-0.35, 0.35);
            cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
        }
    }
    Stroke(cr, color, width);
}

void Ice(cairo_t* cr) {
    PaintSphere(cr, C, C, R, palette::Ice);
    // Facets of a cut block of ice.
    cairo_save(cr);
    Circle(cr, C, C, R - 3);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double facets[][4] = {{20, 40, 70, 10},  {70, 10, 110, 50},  {20, 40, 60, 80}, {60, 80, 110, 50},
                                {60, 80, 50, 125}, {60, 80, 120, 100}, {20, 40, 0, 90}};
    for (const auto& f : facets) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_line_to(cr, f[2], f[3]);
    }
    Stroke(cr, {1, 1, 1, 0.55f}, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 10);
    cairo_line_to(cr, 110, 50);
    cairo_line_to(cr, 60, 80);
    cairo_line_to(cr, 20, 40);
    cairo_close_path(cr);
    SetSource(cr, {1, 1, 1, 0.22f});
    cairo_fill(cr);
    cairo_restore(cr);
    Snowflake(cr, C, C + 4, 26, {1, 1, 1, 0.95f}, 4);
    PaintGloss(cr, C, C, R);
}

// The returned function holds copies of the centre and scale, so it can be run again after this
// call ends. The puffs overlap inside one path, and cairo's default winding rule fills them as a
// single mass.
PathFn CloudShape(double cx, double cy, double s) {
    return [=](cairo_t* cr) {
        const double puffs[][3] = {{-0.5, 0.18, 0.34}, {-0.18, -0.2, 0.42}, {0.28, -0.12, 0.38},
                                   {0.55, 0.2, 0.3},   {0.05, 0.25, 0.4},   {-0.3, 0.3, 0.3}};
        for (const auto& p : puffs)
            Circle(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s);
    };
}

void PaintCloud(cairo_t* cr, double cx, double cy, double s) {
    const PathFn shape = CloudShape(cx, cy, s);
    SoftShadow(cr, shape, 6, 0, 4, {0.25f, 0.32f, 0.5f, 0.35f});
    cairo_new_path(cr);
    shape(cr);
    // The outline goes down first because it also follows the puff edges inside the cloud. The
    // fill then hides those and the inner half of the outer line: at s 76 the stroke is about 5.3
    // wide and 2.7 stays visible.
    cairo_set_line_width(cr, s * 0.07);
    SetSource(cr, Color::FromHex(0x9FB4D8ff));
    cairo_stroke_preserve(cr);
    SourceLinear(cr, 0, cy - s * 0.6, 0, cy + s * 0.6,
                 {{0, palette::White}, {1, Color::FromHex(0xDCE6F7ff)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx - s * 0.2, cy - s * 0.32, s * 0.2, s * 0.1);
    SetSource(cr, {1, 1, 1, 0.9f});
    cairo_fill(cr);
}

void Punishment(cairo_t* cr) {
    // A ring of thorns: an overlay, so the bubble's colour still shows through the middle.
    const PathFn ring = [](cairo_t* c) {
        const int spikes = 12;
        cairo_new_sub_path(c);
        for (int i = 0; i < spikes * 2; ++i) {
            const double a = kPi * i / spikes;
            // Alternating radii give 12 thorns, 10 pixels deep. The inner circle below runs the
            // other way, so that a winding fill leaves the middle open.
            const double r = i % 2 == 0 ? R + 1 : R - 9;
            cairo_line_to(c, C + r * std::cos(a), C + r * std::sin(a));
        }
        cairo_close_path(c);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, C, C, R - 16, 2 * kPi, 0);
        cairo_close_path(c);
    };
    SoftShadow(cr, ring, 4, 0, 2, {0, 0, 0, 0.5f});
    RaisedFill(cr, ring, Color::FromHex(0x4A1F5Cff), 2.5, C - R, C + R);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 2 * i + kPi / 4;
        const double x = C + (R - 12) * std::cos(a), y = C + (R - 12) * std::sin(a);
        RaisedFill(
            cr, [=](cairo_t* c) { Diamond(c, x, y, 18); }, Color::FromHex(0xE0306Aff), 2, y - 9, y + 9);
    }
}

void Shield(cairo_t* cr) {
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    // Alpha climbs from 0.05 in the middle to 0.6 at the rim, so the bubble under the shield stays
    // visible.
    SourceRadial(
        cr, C, C, R * 0.3, C, C, R,
        {{0, {0.55f, 0.95f, 1, 0.05f}}, {0.75, {0.45f, 0.85f, 1, 0.25f}}, {1, {0.7f, 0.95f, 1, 0.6f}}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double hex = 16;
    for (int row = -1; row < 10; ++row)
        for (int col = -1; col < 8; ++col) {
            // Hexagons of radius 16 tile in columns 24 apart and rows about 27.7 apart, with odd
            // columns pushed down half a row. The test is != 0 because -1 % 2 is -1 in C++.
            // Drawing them 1.5 smaller leaves a gap between cells.
            const double x = col * hex * 1.5,
                         y = row * hex * std::sqrt(3.0) + (col % 2 != 0 ? hex * 0.87 : 0);
            RegularPolygon(cr, x, y, hex - 1.5, 6, 0);
        }
    Stroke(cr, {0.8f, 1, 1, 0.35f}, 1.5);
    cairo_restore(cr);
    cairo_new_path(cr);
    Circle(cr, C, C, R - 2);
    Stroke(cr, {0.75f, 0.98f, 1, 0.95f}, 4);
    PaintGloss(cr, C, C, R);
}

void Tint(cairo_t* cr) {
    // Clear glass waiting for a colour: it takes the colour of the first bubble popped beside it.
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    SourceRadial(cr, C - 20, C - 24, 4, C, C, R,
                 {{0, {1, 1, 1, 0.75f}}, {0.6, {0.86f, 0.9f, 0.97f, 0.55f}}, {1, {0.6f, 0.66f, 0.8f, 0.8f}}});
    cairo_fill_preserve(cr);
    Stroke(cr, Color::FromHex(0x7A86A8ff), 3);
    const Color swirl[] = {palette::Red, palette::Yellow, palette::Blue};
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * kPi * i / 3 - kPi / 2;
        cairo_new_path(cr);
        // Each colour gets 1.6 of the 2.09 radians in a third of the circle, which leaves gaps
        // even after the round caps lengthen the arcs.
        cairo_arc(cr, C, C + 4, 26, a, a + 1.6);
        Stroke(cr, WithAlpha(swirl[i], 0.8f), 7);
    }
    PaintMark(
        cr, [](cairo_t* c) { Drop(c, C, C + 4, 30); }, Color::FromHex(0x9AA6C4ff));
    PaintGloss(cr, C, C, R);
}

void AttachedAnimal(cairo_t* cr) {
    // A small friend peeking out from the lower right: this bubble carries an animal to rescue.
    PaintChick(cr, C + 30, C + 30, 36);
}

void Empty(cairo_t* cr) {
    cairo_new_path(cr);
    Circle(cr, C, C, R - 3);
    SetSource(cr, {1, 1, 1, 0.14f});
    cairo_fill_preserve(cr);
    const double dash[] = {10, 8};
    // Round caps add 2 pixels to both ends of a dash, so 10 on and 8 off shows as 14 and 6. Stroke
    // does not touch dashes, so they are switched off below to keep later lines solid.
    cairo_set_dash(cr, dash, 2, 0);
    Stroke(cr, {1, 1, 1, 0.85f}, 4);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void EmptyGrid(cairo_t* cr) {
    cairo_new_path(cr);
    // Turning the hexagon by 30 degrees puts corners at the top and bottom and upright edges at
    // the sides.
    RegularPolygon(cr, C, C, R, 6, 30);
    SetSource(cr, {1, 1, 1, 0.08f});
    cairo_fill_preserve(cr);
    Stroke(cr, {1, 1, 1, 0.4f}, 2.5);
}

void Ghost(cairo_t* cr) {
    PaintSphere(cr, C, C, R, Color::FromHex(0xB9A6F0ff));
    PaintGhost(cr, C, C + 4, 70);
    PaintGloss(cr, C, C, R);
}

void WoodDisc(cairo_t* cr, bool damaged) {
    const Color wood = palette::Wood;
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    SourceRadial(cr, C - 15, C - 15, 5, C, C, R, {{0, Lighter(wood, 0.35f)}, {1, Darker(wood, 0.2f)}});
    cairo_fill(cr);
    for (int i = 1; i <= 5; ++i) {
        cairo_new_path(cr);
        // Growth rings: each is slightly wider than tall and drifts up and to the right, so the
        // fifth is centred 4 pixels right and 3 up.
        Ellipse(cr, C + i * 0.8, C - i * 0.6, R * i / 6.0, R * i / 6.3);
        Stroke(cr, WithAlpha(Darker(wood, 0.35f), 0.55f), 2.2);
    }
    cairo_new_path(cr);
    Circle(cr, C, C, R - 4);
    Stroke(cr, Darker(wood, 0.3f), 6);
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    Stroke(cr, Darker(wood, 0.6f), 3);
    // Nails on the rim.
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 2 * i + kPi / 4;
        cairo_new_path(cr);
        Circle(cr, C + (R - 4) * std::cos(a), C + (R - 4) * std::sin(a), 3.5);
        SetSource(cr, palette::Silver);
        cairo_fill(cr);
    }
    if (damaged) {
        cairo_new_path(cr);
        // The chip is painted in dark wood, not cut out. Its two outer corners lie at about 1.01 R
        // and 1.05 R, so the patch reaches the disc's edge.
        cairo_move_to(cr, C + R * 0.35, C - R * 0.95);
        cairo_line_to(cr, C + R * 0.95, C - R * 0.45);
        cairo_line_to(cr, C + R * 0.55, C - R * 0.35);
        cairo_close_path(cr);
        SetSource(cr, Darker(wood, 0.55f));
        cairo_fill(cr);
        Cracks(cr, C, C, R, 3, 7, Darker(wood, 0.7f), 3.5);
    }
    PaintGloss(cr, C, C, R * 0.9);
}

void Brick(cairo_t* cr) {
    const Color brick = Color::FromHex(0xC4553Bff);
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    // This pale fill is the mortar. Bricks are inset by 2 pixels on all sides, so 4 pixels of it
    // show between neighbours. The preserved circle then becomes the clip that trims the bricks.
    SetSource(cr, Color::FromHex(0xE8D9C0ff));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double bw = 40, bh = 20;
    for (int row = 0; row < 7; ++row)
        for (int col = -1; col < 4; ++col) {
            const double x = col * bw + (row % 2 != 0 ? bw / 2 : 0), y = row * bh;
            // Picks one of four shades from 0 to 0.15 in a fixed pattern. The + 8 keeps the sum
            // from going negative in column -1: row 0 gives 3 there, where -5 % 4 would give -1.
            const double shade = static_cast<double>((row * 3 + col * 5 + 8) % 4) * 0.05;
            RaisedFill(
                cr, [=](cairo_t* c) { RoundedRect(c, x + 2, y + 2, bw - 4, bh - 4, 3); },
                Darker(brick, static_cast<float>(shade)), 1.2, y, y + bh);
        }
    cairo_restore(cr);
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    Stroke(cr, Darker(brick, 0.55f), 3.5);
    PaintGloss(cr, C, C, R * 0.9);
}

void Light(cairo_t* cr) {
    const Color base = Color::FromHex(0x3A6BF0ff);
    PaintSphere(cr, C, C, R, base);
    const PathFn bolt = [](cairo_t* c) { Bolt(c, C, C + 2, 76); };
    Glow(cr, bolt, 12, {1, 0.95f, 0.4f, 0.9f});
    RaisedFill(cr, bolt, palette::Gold, 3, C - 38, C + 40);
    PaintGloss(cr, C, C, R);
}

void Bomb(cairo_t* cr, double cx, double cy, double r, Color band) {
    // Fuse and spark first, the ball over the fuse's root.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.75);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 0.9, cy - r * 1.0, cx + r * 0.95, cy - r * 1.2);
    Stroke(cr, Color::FromHex(0x8A6A4Aff), r * 0.12);
    // Everything is a multiple of r, so both bombs share this drawing. The star reaches 1.52 r
    // above the ball's centre and 1.25 r to its right, room that callers must leave.
    const double sx = cx + r * 0.95, sy = cy - r * 1.22;
    Glow(cr, [=](cairo_t* c) { Circle(c, sx, sy, r * 0.3); }, 8, {1, 0.8f, 0.2f, 0.9f});
    RaisedFill(
        cr, [=](cairo_t* c) { Star(c, sx, sy, r * 0.3, r * 0.13, 8); }, Color::FromHex(0xFFE066ff), 1.5,
        sy - r * 0.3, sy + r * 0.3);
    cairo_new_path(cr);
    RoundedRect(cr, cx + r * 0.2, cy - r * 0.95, r * 0.45, r * 0.32, r * 0.06);
    SetSource(cr, palette::Silver);
    cairo_fill(cr);
    PaintSphere(cr, cx, cy, r, Color::FromHex(0x3A3A4Aff));
    cairo_save(cr);
    // The clip bends the ends of the straight band to the ball's outline. Circle adds to the
    // existing path here, so PaintSphere has to leave none behind.
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - r, cy + r * 0.05, 2 * r, r * 0.3);
    SetSource(cr, band);
    cairo_fill(cr);
    cairo_restore(cr);
    PaintGloss(cr, cx, cy, r);
}

void SmallBomb(cairo_t* cr) {
    PaintSphere(cr, C, C, R, Color::FromHex(0xFFB36Bff));
    Bomb(cr, C - 4, C + 8, 32, Color::FromHex(0xF08A24ff));
    PaintGloss(cr, C, C, R);
}

void BigBomb(cairo_t* cr) {
    // The ball sits left of and below the centre to make room for the spark, whose star tops out
    // about 53 pixels above C.
    Bomb(cr, C - 6, C + 14, 44, Color::FromHex(0xE0303Aff));
}

void BlackHole(cairo_t* cr) {
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    SourceRadial(cr, C, C, 0, C, C, R,
                 {{0, {0, 0, 0, 1}},
                  {0.35, Color::FromHex(0x1A0830ff)},
                  {0.8, Color::FromHex(0x5A2A9Aff)},
                  {1, Color::FromHex(0x2A1050ff)}});
    cairo_fill(cr);
    // Spiral arms pulled towards the middle.
    for (int arm = 0; arm < 4; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            // An arm winds in from 0.95 R to 0.15 R over 3.2 radians, just over half a turn;
            // halfway, at t 0.5, it is at 0.55 R.
            const double a = arm * kPi / 2 + t * 3.2;
            const double r = R * (0.95 - 0.8 * t);
            cairo_line_to(cr, C + r * std::cos(a), C + r * std::sin(a));
        }
        Stroke(cr, {0.85f, 0.6f, 1, 0.55f}, 5);
    }
    cairo_new_path(cr);
    // The core has to follow the arms, because its radius of 0.2 R hides their inner ends at 0.15
    // R.
    Circle(cr, C, C, R * 0.2);
    SetSource(cr, {0, 0, 0, 1});
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    Stroke(cr, Color::FromHex(0xB77CFFff), 3.5);
    PaintGloss(cr, C, C, R);
}

// Hit points left decide the look: 3 is whole, 1 is about to break.
void GoldenStone(cairo_t* cr, int hitPoints) {
    const PathFn rock = [](cairo_t* c) {
        const double pts[][2] = {{-0.55, -0.8}, {0.3, -0.95},  {0.9, -0.45},  {0.95, 0.3},
                                 {0.5, 0.9},    {-0.35, 0.95}, {-0.92, 0.45}, {-0.95, -0.3}};
        cairo_new_sub_path(c);
        for (const auto& p : pts)
            cairo_line_to(c, C + p[0] * R, C + p[1] * R);
        cairo_close_path(c);
    };
    SoftShadow(cr, rock, 5, 0, 3, {0.3f, 0.2f, 0, 0.5f});
    cairo_new_path(cr);
    rock(cr);
    SourceLinear(cr, C - R, C - R, C + R, C + R,
                 {{0, Color::FromHex(0xFFF0A0ff)}, {0.45, palette::Gold}, {1, Color::FromHex(0xB07810ff)}});
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Stroke(cr, Color::FromHex(0x7A5008ff), 3.5);
    // Facets.
    cairo_new_path(cr);
    // The four lines meet at (-0.1, -0.2) and end on corners of the rock, so moving such a corner
    // means changing both tables.
    const double facets[][4] = {{-0.55, -0.8, -0.1, -0.2},
                                {0.9, -0.45, -0.1, -0.2},
                                {-0.1, -0.2, 0.5, 0.9},
                                {-0.1, -0.2, -0.92, 0.45}};
    for (const auto& f : facets) {
        cairo_move_to(cr, C + f[0] * R, C + f[1] * R);
        cairo_line_to(cr, C + f[2] * R, C + f[3] * R);
    }
    Stroke(cr, {1, 1, 0.85f, 0.5f}, 2);
    // 3 hit points draw no cracks, 2 draw two, and fewer draw five. Both cases use the same seed
    // and radius, so the first two of the five are the ones already seen, and the damage seems to
    // spread.
    if (hitPoints < 3) Cracks(cr, C, C, R * 0.9, hitPoints == 2 ? 2 : 5, 11, Color::FromHex(0x5A3A00ff), 3);
    PaintGloss(cr, C, C, R * 0.8);
}

void Rainbow(cairo_t* cr) {
    cairo_save(cr);
    // The circle is added to whatever path the context already holds, so this painter must be
    // handed an empty one.
    Circle(cr, C, C, R);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        const double a0 = 2 * kPi * i / 7 - kPi / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, C, C);
        // Sectors overlap by 0.02 radians and run 2 pixels past R, so no thin seams show between
        // colours; the clip trims the excess. Colour numbers start at 1, hence the i + 1 below.
        cairo_arc(cr, C, C, R + 2, a0, a0 + 2 * kPi / 7 + 0.02);
        cairo_close_path(cr);
        SetSource(cr, BubbleColor(i + 1));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    SourceRadial(
        cr, C - 20, C - 25, 3, C, C, R,
        {{0, {1, 1, 1, 0.75f}}, {0.5, {1, 1, 1, 0.1f}}, {0.9, {0, 0, 0, 0.12f}}, {1, {0, 0, 0, 0.35f}}});
    cairo_fill(cr);
    cairo_restore(cr);
    RaisedFill(
        cr, [](cairo_t* c) { Star(c, C, C + 3, 30, 13, 5); }, palette::White, 3, C - 27, C + 30);
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    Stroke(cr, palette::Ink, 3);
    PaintGloss(cr, C, C, R);
}

PathFn Flame(double cx, double cy, double s) {
    // The left edge comes to a small second tongue 0.3 s above the centre before rising to the tip
    // at 0.55 s, so the two sides are not mirror images.
    return [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - s * 0.55);
        cairo_curve_to(c, cx + s * 0.1, cy - s * 0.25, cx + s * 0.45, cy - s * 0.15, cx + s * 0.38,
                       cy + s * 0.18);
        cairo_curve_to(c, cx + s * 0.33, cy + s * 0.42, cx + s * 0.15, cy + s * 0.5, cx, cy + s * 0.5);
        cairo_curve_to(c, cx - s * 0.15, cy + s * 0.5, cx - s * 0.38, cy + s * 0.4, cx - s * 0.38,
                       cy + s * 0.15);
        cairo_curve_to(c, cx - s * 0.38, cy - s * 0.05, cx - s * 0.2, cy - s * 0.1, cx - s * 0.18,
                       cy - s * 0.3);
        cairo_curve_to(c, cx - s * 0.05, cy - s * 0.2, cx - s * 0.02, cy - s * 0.35, cx, cy - s * 0.55);
        cairo_close_path(c);
    };
}

void Fire(cairo_t* cr) {
    PaintSphere(cr, C, C, R, Color::FromHex(0xF04A1Eff));
    Glow(cr, Flame(C, C + 4, 80), 10, {1, 0.85f, 0.2f, 0.9f});
    RaisedFill(cr, Flame(C, C + 4, 80), Color::FromHex(0xFFC02Aff), 3, C - 36, C + 44);
    RaisedFill(cr, Flame(C, C + 20, 40), Color::FromHex(0xFFF2A0ff), 0, C, C + 40);
    PaintGloss(cr, C, C, R);
}

void Lava(cairo_t* cr) {
    PaintSphere(cr, C, C, R, Color::FromHex(0x5A1A10ff));
    cairo_save(cr);
    Circle(cr, C, C, R - 2);
    cairo_clip(cr);
    // Seven wandering lines of four steps each, the same on every run. A line may stray up to 88
    // pixels on each axis from its start, so the clip is needed to keep it on the ball.
    Xorshift32 rng(42);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        double x = rng.Range(10, 118), y = rng.Range(10, 118);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += rng.Range(-22, 22);
            y += rng.Range(-22, 22);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One path is stroked three times, from wide and dim to thin and bright, to make a glowing
    // seam. Stroke() would clear the path after the first pass, so the settings are made by hand
    // here.
    cairo_set_line_width(cr, 9);
    SetSource(cr, {1, 0.35f, 0.05f, 0.55f});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetSource(cr, Color::FromHex(0xFFB020ff));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetSource(cr, Color::FromHex(0xFFF0A0ff));
    cairo_stroke(cr);
    cairo_restore(cr);
    PaintGloss(cr, C, C, R);
}

void Award3(cairo_t* cr) {
    PaintSphere(cr, C, C, R, palette::Teal);
    const PathFn text = [](cairo_t* c) { Text(c, "+3", C, C + 2, 54); };
    SoftShadow(cr, text, 4, 0, 3, {0, 0.2f, 0.2f, 0.6f});
    RaisedFill(cr, text, palette::Gold, 3, C - 22, C + 24);
    PaintGloss(cr, C, C, R);
}

void Windmill(cairo_t* cr) {
    PaintSphere(cr, C, C, R, Color::FromHex(0x5AB0E8ff));
    for (int i = 0; i < 4; ++i) {
        // Blades start on the diagonals and all lean the same way, with one corner 44 pixels out
        // at a - 0.05 and the other 40 out at a + 0.42. Colours alternate, so opposite blades
        // match.
        const double a = kPi / 2 * i - kPi / 4;
        const PathFn blade = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, C, C);
            cairo_line_to(c, C + 44 * std::cos(a - 0.05), C + 44 * std::sin(a - 0.05));
            cairo_line_to(c, C + 40 * std::cos(a + 0.42), C + 40 * std::sin(a + 0.42));
            cairo_close_path(c);
        };
        RaisedFill(cr, blade, i % 2 == 0 ? palette::Cream : Color::FromHex(0xF26B5Bff), 2.5, C - 44, C + 44);
    }
    RaisedFill(
        cr, [](cairo_t* c) { Circle(c, C, C, 9); }, palette::Gold, 2, C - 9, C + 9);
    PaintGloss(cr, C, C, R);
}

// A bubble machine: the bubble inside grows with each state until it is let out.
void Generator(cairo_t* cr, int state) {
    PaintSphere(cr, C, C, R, Color::FromHex(0x8C9AB0ff));
    cairo_new_path(cr);
    Circle(cr, C, C, R * 0.7);
    SourceRadial(cr, C, C, 0, C, C, R * 0.7,
                 {{0, Color::FromHex(0x2A3448ff)}, {1, Color::FromHex(0x46546Cff)}});
    cairo_fill_preserve(cr);
    Stroke(cr, Color::FromHex(0x2A3040ff), 3);
    for (int i = 0; i < 8; ++i) {
        const double a = kPi / 4 * i;
        cairo_new_path(cr);
        Circle(cr, C + R * 0.85 * std::cos(a), C + R * 0.85 * std::sin(a), 3.2);
        SetSource(cr, Color::FromHex(0xE6ECF5ff));
        cairo_fill(cr);
    }
    // The ball's radius is 0.38 R, 0.54 R and 0.7 R for states 1 to 3, so at 3 it just fills the
    // chamber. A state 4 would give 0.86 R and run over the studs at 0.85 R.
    const double inner = R * (0.22 + 0.16 * state);
    PaintSphere(cr, C, C, inner, palette::Sky);
    PaintGloss(cr, C, C, inner);
    PaintGloss(cr, C, C, R);
}

void ColorRemover(cairo_t* cr) {
    // A pinwheel: the bubble spins while it waits.
    PaintSphere(cr, C, C, R, palette::White);
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7;
        const PathFn vane = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, C, C);
            // The vane's tip lies 0.75 radians ahead of its start, which gives the look of
            // spinning. Vanes are about 0.9 radians apart, so the tips stay separate.
            cairo_curve_to(c, C + 30 * std::cos(a), C + 30 * std::sin(a), C + 52 * std::cos(a + 0.2),
                           C + 52 * std::sin(a + 0.2), C + 52 * std::cos(a + 0.75),
                           C + 52 * std::sin(a + 0.75));
            cairo_curve_to(c, C + 30 * std::cos(a + 0.7), C + 30 * std::sin(a + 0.7),
                           C + 12 * std::cos(a + 0.5), C + 12 * std::sin(a + 0.5), C, C);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        vane(cr);
        SetSource(cr, BubbleColor(i + 1));
        cairo_fill(cr);
    }
    RaisedFill(
        cr, [](cairo_t* c) { Circle(c, C, C, 14); }, palette::White, 2.5, C - 14, C + 14);
    PaintGloss(cr, C, C, R);
}

// The dragon's shield in one of the bubble colours, with that colour's mark.
void DragonShield(cairo_t* cr, int size, int color) {
    // Here c is the centre of a larger canvas, not C, and the path functions call their context k
    // to leave c free. The 0.92 keeps a margin of 4% above and below.
    const double c = size / 2.0;
    const double s = size * 0.92;
    const PathFn outer = [=](cairo_t* k) { ShieldOutline(k, c, c, s); };
    SoftShadow(cr, outer, 8, 0, 5, {0, 0, 0, 0.45f});
    RaisedFill(cr, outer, palette::Gold, 4, c - s / 2, c + s / 2);
    // The coloured face is 80% of the gold plate and painted over it, so a gold border of about a
    // tenth of s shows at the top and bottom.
    const PathFn inner = [=](cairo_t* k) { ShieldOutline(k, c, c + s * 0.01, s * 0.8); };
    RaisedFill(cr, inner, BubbleColor(color), 3, c - s * 0.4, c + s * 0.4);
    PaintMark(cr, ColorMark(color, c, c - s * 0.02, s * 0.38), BubbleColor(color));
    cairo_new_path(cr);
    Ellipse(cr, c - s * 0.16, c - s * 0.22, s * 0.12, s * 0.06);
    SetSource(cr, {1, 1, 1, 0.55f});
    cairo_fill(cr);
}

// A bubble covering several cells, with an animal waiting inside to be freed.
void BigAnimalBubble(cairo_t* cr, int size, bool panda) {
    // The 4 pixel margin holds the outer half of the rim stroke, which grows with r: for an r of
    // 100 the stroke is 3.5 wide and 1.75 lies outside.
    const double c = size / 2.0, r = size / 2.0 - 4;
    cairo_new_path(cr);
    Circle(cr, c, c, r);
    SourceRadial(cr, c - r * 0.3, c - r * 0.35, r * 0.1, c, c, r,
                 {{0, {1, 1, 1, 0.55f}}, {0.7, {0.75f, 0.9f, 1, 0.35f}}, {1, {0.5f, 0.75f, 1, 0.7f}}});
    cairo_fill_preserve(cr);
    Stroke(cr, {0.45f, 0.7f, 0.95f, 0.95f}, r * 0.035);
    if (panda)
        PaintPanda(cr, c, c + r * 0.08, r * 1.75);
    else
        PaintOwl(cr, c, c + r * 0.12, r * 1.6);
    // The gloss goes on after the animal, which puts the animal behind the glass instead of on it.
    PaintGloss(cr, c, c, r);
}

void AnimalBubble(cairo_t* cr) {
    cairo_new_path(cr);
    Circle(cr, C, C, R);
    SourceRadial(cr, C - 20, C - 22, 5, C, C, R,
                 {{0, {1, 1, 1, 0.6f}}, {0.7, {0.75f, 0.9f, 1, 0.35f}}, {1, {0.5f, 0.75f, 1, 0.75f}}});
    cairo_fill_preserve(cr);
    Stroke(cr, {0.45f, 0.7f, 0.95f, 0.95f}, 3);
    PaintChick(cr, C, C + 8, 64);
    PaintGloss(cr, C, C, R);
}

void Devil(cairo_t* cr) {
    PaintDevil(cr, C, C + 10, 104);
}

// One row of the sprite table. The name is both the lookup key and the last part of the sprite
// path, so it must be unique; a repeat could not be reached by name. The size is the side of a
// square canvas in pixels, and anything painted beyond it is lost when the sprite is written.
struct Piece {
    std::string name;
    int size;
    std::function<void(cairo_t*)> paint;
};

// The table is built anew on every call. Painters that take a size get it twice, once for the
// canvas and once as an argument, and the two have to agree. The shields' kBubbleSize * 3 / 2 must
// multiply first, since 3 / 2 alone is 1 in whole numbers.
std::vector<Piece> Pieces() {
    std::vector<Piece> pieces = {
        {"ice", kBubbleSize, Ice},
        {"cloud", kBubbleSize, [](cairo_t* cr) { PaintCloud(cr, C, C + 2, 76); }},
        {"punishment", kBubbleSize, Punishment},
        {"shield", kBubbleSize, Shield},
        {"tint", kBubbleSize, Tint},
        {"attached_animal", kBubbleSize, AttachedAnimal},
        {"empty", kBubbleSize, Empty},
        {"empty_grid", kBubbleSize, EmptyGrid},
        {"ghost", kBubbleSize, Ghost},
        {"wood", kBubbleSize, [](cairo_t* cr) { WoodDisc(cr, false); }},
        {"wood_damaged", kBubbleSize, [](cairo_t* cr) { WoodDisc(cr, true); }},
        {"brick", kBubbleSize, Brick},
        {"light", kBubbleSize, Light},
        {"small_bomb", kBubbleSize, SmallBomb},
        {"bomb", kBubbleSize, BigBomb},
        {"black_hole", kBubbleSize, BlackHole},
        {"rainbow", kBubbleSize, Rainbow},
        {"fire", kBubbleSize, Fire},
        {"lava", kBubbleSize, Lava},
        {"award3", kBubbleSize, Award3},
        {"windmill", kBubbleSize, Windmill},
        {"color_remover", kBubbleSize, ColorRemover},
        {"animal", kBubbleSize, AnimalBubble},
        {"devil", kBubbleSize, Devil},
        {"t3", kBubbleSize * 2, [](cairo_t* cr) { BigAnimalBubble(cr, kBubbleSize * 2, false); }},
        {"t7", kBubbleSize * 3, [](cairo_t* cr) { BigAnimalBubble(cr, kBubbleSize * 3, true); }},
    };
    // The lambda copies hp, because it runs after the loop variable is gone.
    for (int hp = 1; hp <= 3; ++hp)
        pieces.push_back(
            {"golden_stone_" + std::to_string(hp), kBubbleSize, [hp](cairo_t* cr) { GoldenStone(cr, hp); }});
    for (int state = 1; state <= 3; ++state)
        pieces.push_back({"generator_" + std::to_string(state), kBubbleSize,
                          [state](cairo_t* cr) { Generator(cr, state); }});
    // A shield can be recoloured to any colour in play, so every bubble colour has one.
    for (int color = 1; color <= 7; ++color)
        pieces.push_back({std::string("dragon_shield_") + BubbleColorName(color), kBubbleSize * 3 / 2,
                          [color](cairo_t* cr) { DragonShield(cr, kBubbleSize * 3 / 2, color); }});
    return pieces;
}

}  // namespace

// Paints at the piece's own size from the context's origin, so a caller that wants it elsewhere or
// smaller sets the transform first. Names are bare, such as "ice" or "golden_stone_2", and an
// unknown one throws instead of drawing nothing. Colours, line settings and the font may stay
// changed afterwards, so save the context first if they matter.
void PaintSpecialBubble(cairo_t* cr, const std::string& name) {
    for (const Piece& piece : Pieces())
        if (piece.name == name) return piece.paint(cr);
    throw std::runtime_error("no bubble named " + name);
}

void WriteSpecialBubbles(ArtWriter& out) {
    for (const Piece& piece : Pieces()) {
        // A new canvas for each piece keeps the line styles, font and path left by one painter out
        // of the next. The piece "ice" ends up as Sprites/Bubbles/ice.
        Canvas canvas(piece.size, piece.size);
        piece.paint(canvas.cr());
        out.Sprite("Sprites/Bubbles/" + piece.name, canvas);
    }
}

}  // namespace tools::art
