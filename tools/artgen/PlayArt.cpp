/*
 * Paints the pieces of the play screen: turret, aiming dots, ammunition slot, side columns, bars,
 * buckets and black hole. WritePlayPieces fixes the pixel size of each sprite and the writer's
 * callback passes it to the painter. Painters mix fractions of w and h with fixed pixel amounts,
 * so changing a sprite's size there moves some parts and leaves others where they are. The only
 * random values come from a generator with fixed seeds, so repeated runs draw the same picture.
 */
#include "tools/artgen/PlayArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/Paint.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/common/Xorshift32.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kMetal = Color::FromHex(0x5B4FC8ff);

// x0 and x1 should be the left and right ends of the shape, because the gradient runs across that
// span with its brightest point at 30%. Unlike RaisedFill, which shades from top to bottom, this
// makes a part look round about a vertical axis.
void Metal(cairo_t* cr, const PathFn& shape, Color color, double x0, double x1) {
    cairo_new_path(cr);
    shape(cr);
    // Lit from the left like a turned metal part.
    SourceLinear(
        cr, x0, 0, x1, 0,
        {{0, Darker(color, 0.2f)}, {0.3, Lighter(color, 0.45f)}, {0.55, color}, {1, Darker(color, 0.45f)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, Darker(color, 0.6f));
    cairo_stroke(cr);
}

void TurretBase(cairo_t* cr, double w, double h) {
    const PathFn dome = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // Draws the upper half circle; closing the path adds the flat base. The base at 0.78 h
        // lies behind the gold plate, which starts at 0.74 h and is painted next.
        cairo_arc(c, w / 2, h * 0.78, w * 0.36, kPi, 2 * kPi);
        cairo_close_path(c);
    };
    SoftShadow(cr, [=](cairo_t* c) { Ellipse(c, w / 2, h * 0.85, w * 0.44, h * 0.1); }, 10, 0, 0,
               {0, 0, 0, 0.5f});
    Metal(cr, dome, kMetal, w * 0.14, w * 0.86);
    Metal(
        cr, [=](cairo_t* c) { RoundedRect(c, w * 0.08, h * 0.74, w * 0.84, h * 0.18, h * 0.08); },
        palette::Gold, w * 0.08, w * 0.92);
    // The rivets sit at 0.2, 0.35, 0.5, 0.65 and 0.8 of the width, evenly about the middle, and at
    // 0.83 h they are centred on the height of the plate.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        Circle(cr, w * (0.2 + 0.15 * i), h * 0.83, 4);
        SetSource(cr, Darker(palette::Gold, 0.5f));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Circle(cr, w / 2, h * 0.5, w * 0.09);
    SetSource(cr, palette::Gold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(palette::Gold, 0.55f));
    cairo_stroke(cr);
}

// The part that turns; its pivot is the centre of the round bottom, 40 px above the lower edge.
void TurretBarrel(cairo_t* cr, double w, double h) {
    // Rotation depends on this point, so the constant has to stay in step with whatever places the
    // barrel. At a height of 224 the pivot is at 184 and the round end reaches about 215, which
    // leaves some 9 pixels for the shadow.
    const double pivotY = h - 40;
    const PathFn tube = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, w * 0.3, 18);
        cairo_line_to(c, w * 0.7, 18);
        cairo_line_to(c, w * 0.82, pivotY);
        // From 0 to pi the arc passes through the bottom. It starts at 0.5 w + 0.32 w = 0.82 w,
        // exactly where the line before it ended, so the side runs into the curve without a step.
        cairo_arc(c, w / 2, pivotY, w * 0.32, 0, kPi);
        cairo_close_path(c);
    };
    SoftShadow(cr, tube, 8, 4, 5, {0, 0, 0, 0.4f});
    Metal(cr, tube, kMetal, w * 0.18, w * 0.82);
    Metal(
        cr, [=](cairo_t* c) { RoundedRect(c, w * 0.2, 6, w * 0.6, 26, 8); }, palette::Gold, w * 0.2, w * 0.8);
    Metal(
        cr, [=](cairo_t* c) { RoundedRect(c, w * 0.24, h * 0.42, w * 0.52, 16, 6); }, palette::Gold, w * 0.24,
        w * 0.76);
}

void AimDot(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    // The radius is half the width and the height is ignored, so the sprite has to be square. The
    // alpha falls to 0 at the edge, which gives a soft dot without a visible rim: at 32 pixels the
    // bright core has a radius of about 7.
    Circle(cr, c, c, c);
    SourceRadial(cr, c, c, 0, c, c, c,
                 {{0, {1, 1, 1, 1}}, {0.45, {1, 1, 1, 0.95f}}, {0.6, {1, 1, 1, 0.35f}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
}

void AmmoSlot(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    // The 6 pixel inset keeps the ring inside the sprite. At a width of 160 the radius is 74, the
    // gold stroke covers 71 to 77, and the thin dark line on the same circle runs down its middle
    // from 73 to 75.
    Circle(cr, c, c, c - 6);
    SourceRadial(cr, c, c, c * 0.4, c, c, c - 6,
                 {{0, {0.1f, 0.1f, 0.25f, 0.15f}}, {1, {0.1f, 0.1f, 0.25f, 0.5f}}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    SetSource(cr, palette::Gold);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, c, c, c - 6);
    cairo_set_line_width(cr, 2);
    SetSource(cr, Darker(palette::Gold, 0.5f));
    cairo_stroke(cr);
}

// A stone column wrapped in ivy, standing outside a side wall. `mirror` gives the right-hand one.
void SidePiece(cairo_t* cr, double w, double h, bool mirror) {
    cairo_save(cr);
    if (mirror) {
        // Together these map x to w - x. The shift must come first; scaling first would move the
        // picture out of the sprite to the other side.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const Color stone = Color::FromHex(0x8E86B8ff);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w * 0.8, h);
    SourceLinear(cr, 0, 0, w * 0.8, 0,
                 {{0, Darker(stone, 0.3f)}, {0.6, Lighter(stone, 0.15f)}, {1, Darker(stone, 0.1f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double y = 0; y < h; y += 64) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w * 0.8, y);
    }
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(stone, 0.4f));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.8, 0);
    cairo_line_to(cr, w * 0.8, h);
    cairo_set_line_width(cr, 5);
    SetSource(cr, Darker(stone, 0.5f));
    cairo_stroke(cr);
    // Ivy: a wavy stem with leaves on alternate sides.
    const Color leaf = Color::FromHex(0x4FB548ff);
    cairo_new_path(cr);
    // cairo_line_to without a current point acts as a move_to, so the loop needs no special first
    // step, but it does rely on the cairo_new_path just above.
    for (double y = 0; y <= h; y += 8)
        cairo_line_to(cr, w * 0.72 + std::sin(y / 70) * w * 0.12, y);
    cairo_set_line_width(cr, 4);
    SetSource(cr, Darker(leaf, 0.4f));
    cairo_stroke(cr);
    // Each side has its own seed, so the leaves are not exact mirror images. The values are drawn
    // in sequence, so an additional draw inside the loop changes every leaf after it.
    Xorshift32 rng(mirror ? 31 : 17);
    for (double y = 20; y < h; y += 46) {
        // Must stay the same formula as the stem above, or the leaves come loose from it.
        const double x = w * 0.72 + std::sin(y / 70) * w * 0.12;
        // The index of the leaf decides the side: y = 20 gives 0 and +1, y = 66 gives 1 and -1.
        const double side = (static_cast<int>(y / 46) % 2 == 0) ? 1 : -1;
        cairo_save(cr);
        cairo_translate(cr, x + side * 10, y);
        cairo_rotate(cr, side * 0.6 + rng.Range(-0.2, 0.2));
        cairo_new_path(cr);
        Ellipse(cr, 0, 0, 13, 7);
        // The path survives the restore because it is not part of the saved state; only the shift
        // and rotation used to build the leaf are undone.
        cairo_restore(cr);
        SetSource(cr, Lighter(leaf, static_cast<float>(rng.Range(0, 0.3))));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        SetSource(cr, Darker(leaf, 0.45f));
        cairo_stroke(cr);
        if (rng.Unit() < 0.25) {
            cairo_new_path(cr);
            Star(cr, x - side * 8, y + 18, 7, 3.5, 5);
            SetSource(cr, palette::Pink);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// The wooden beam along the roof that the bubbles hang from.
void RoofBeam(cairo_t* cr, double w, double h) {
    // The beam stops 12 pixels above the lower edge of the sprite, which leaves room for its
    // shadow.
    const PathFn beam = [=](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h - 12); };
    SoftShadow(cr, beam, 8, 0, 6, {0, 0, 0, 0.45f});
    cairo_new_path(cr);
    beam(cr);
    SourceLinear(cr, 0, 0, 0, h - 12, {{0, Lighter(palette::Wood, 0.2f)}, {1, Darker(palette::Wood, 0.3f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = 0; x < w; x += 120) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h - 12);
    }
    cairo_move_to(cr, 0, h - 13);
    cairo_line_to(cr, w, h - 13);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(palette::Wood, 0.55f));
    cairo_stroke(cr);
    // Starts half a plank in, so each nail sits midway between two seams: 60 lies between 0 and
    // 120.
    for (double x = 60; x < w; x += 120) {
        cairo_new_path(cr);
        Circle(cr, x, (h - 12) / 2, 6);
        SetSource(cr, palette::Silver);
        cairo_fill(cr);
    }
}

// The bar across the top: level, goal and score sit on it. Rounded at the bottom only.
void TopBar(cairo_t* cr, double w, double h) {
    const PathFn bar = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, w, 0);
        cairo_line_to(c, w, h - 50);
        // The two quarter arcs round the lower corners, and cairo_arc itself draws the straight
        // bottom edge between them at h - 10. The remaining 10 pixels are for the shadow.
        cairo_arc(c, w - 40, h - 50, 40, 0, kPi / 2);
        cairo_arc(c, 40, h - 50, 40, kPi / 2, kPi);
        cairo_close_path(c);
    };
    SoftShadow(cr, bar, 10, 0, 6, {0, 0, 0, 0.45f});
    RaisedFill(cr, bar, Color::FromHex(0x6A4BC8ff), 4, 0, h - 10);
}

// The tray under the board where the turret stands. Rounded at the top only.
void BottomBar(cairo_t* cr, double w, double h) {
    const PathFn tray = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 40);
        // Both control points are at y = 10, but the curve only approaches them: its highest
        // point, in the middle, is at y = 17.5. The space above takes the shadow, which is shifted
        // upwards here.
        cairo_curve_to(c, w * 0.3, 10, w * 0.7, 10, w, 40);
        cairo_line_to(c, w, h);
        cairo_line_to(c, 0, h);
        cairo_close_path(c);
    };
    SoftShadow(cr, tray, 10, 0, -6, {0, 0, 0, 0.4f});
    RaisedFill(cr, tray, Color::FromHex(0x6A4BC8ff), 4, 10, h);
}

// One bucket of the collector row, seen from the front: an open tray with a darker inside and a lit rim.
void Bucket(cairo_t* cr, double w, double h) {
    const PathFn tray = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 6, 8);
        cairo_line_to(c, w - 6, 8);
        cairo_line_to(c, w - 18, h - 4);
        cairo_line_to(c, 18, h - 4);
        cairo_close_path(c);
    };
    RaisedFill(cr, tray, Color::FromHex(0x4A8FE0ff), 4, 8, h - 4);
    cairo_new_path(cr);
    // Painted after the body so that it covers the upper edge; the dark ellipse from y = 5 to 19
    // gives the view into the bucket.
    Ellipse(cr, w / 2, 12, w / 2 - 10, 7);
    SetSource(cr, Darker(Color::FromHex(0x4A8FE0ff), 0.55f));
    cairo_fill(cr);
}

// The rim across the front of the bucket row, drawn over the buckets.
void BucketFront(cairo_t* cr, double w, double h) {
    const PathFn rim = [=](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h); };
    RaisedFill(cr, rim, Color::FromHex(0x6A4BC8ff), 3, 0, h);
    // Studs are a fifth of the width apart. At 600 pixels that is 120, the width of one bucket
    // sprite, giving studs at 24, 144, 264, 384 and 504.
    for (double x = 24; x < w; x += w / 5) {
        cairo_new_path(cr);
        Circle(cr, x, h / 2, 4);
        SetSource(cr, palette::Silver);
        cairo_fill(cr);
    }
}

// The black hole the falling bubbles are drawn into: a dark core in a swirl of violet arms.
void BlackHoleCollector(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    Circle(cr, c, c, c);
    // The last two stops share one colour and differ only in alpha, so the violet fades out at the
    // edge without changing hue.
    SourceRadial(cr, c, c, 0, c, c, c,
                 {{0, Color::FromHex(0x05030Cff)},
                  {0.35, Color::FromHex(0x1A0B3Aff)},
                  {0.7, Color::FromHex(0x6A2BC8aa)},
                  {1, Color::FromHex(0x6A2BC800)}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 4; ++arm) {
        cairo_new_path(cr);
        // Each arm is a spiral of 24 short segments that turns 216 degrees while its radius grows
        // from 0.25 c to 0.9 c. For c = 128 that is 32 to about 115, so the round line ends stay
        // within the sprite. The arms start a quarter turn apart.
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            const double angle = arm * kPi / 2 + t * kPi * 1.2;
            const double r = c * (0.25 + 0.65 * t);
            const double x = c + r * std::cos(angle);
            const double y = c + r * std::sin(angle);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        SetSource(cr, {0.75f, 0.55f, 1.0f, 0.55f});
        cairo_stroke(cr);
    }
}

// The strip of ground the collectors stand on.
void Ground(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    SourceLinear(cr, 0, 0, 0, h, {{0, Lighter(palette::Grass, 0.1f)}, {1, Darker(palette::Grass, 0.4f)}});
    cairo_fill(cr);
}

}  // namespace

// Painters with the (cr, w, h) signature are passed directly; SidePiece needs a lambda to supply
// `mirror`. The roof beam, both bars and the ground share a width of 720, so they should be
// changed together.
void WritePlayPieces(ArtWriter& out) {
    const std::string play = "Sprites/Play/";
    out.Sprite(play + "turret_base", 256, 160, TurretBase);
    out.Sprite(play + "turret_barrel", 96, 224, TurretBarrel);
    out.Sprite(play + "aim_dot", 32, 32, AimDot);
    out.Sprite(play + "ammo_slot", 160, 160, AmmoSlot);
    out.Sprite(play + "side_left", 96, 1280,
               [](cairo_t* cr, double w, double h) { SidePiece(cr, w, h, false); });
    out.Sprite(play + "side_right", 96, 1280,
               [](cairo_t* cr, double w, double h) { SidePiece(cr, w, h, true); });
    out.Sprite(play + "roof_beam", 720, 64, RoofBeam);
    out.Sprite(play + "top_bar", 720, 176, TopBar);
    out.Sprite(play + "bottom_bar", 720, 240, BottomBar);
    out.Sprite(play + "bucket", 120, 36, Bucket);
    out.Sprite(play + "bucket_front", 600, 10, BucketFront);
    out.Sprite(play + "black_hole", 256, 256, BlackHoleCollector);
    out.Sprite(play + "ground", 720, 40, Ground);
}

}  // namespace tools::art
