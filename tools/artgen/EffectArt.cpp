/*
 * Paints particle, dart, lava, award and lettering sprites with cairo. WriteEffects hands
 * ArtWriter a path, a pixel size and a painter taking the context, width and height; small lambdas
 * bind extra arguments such as a colour, a heat or a text. Painters scale their shapes from the
 * size but keep some insets and line widths in pixels, so resizing a sprite affects the two
 * differently. The random painters seed their own generator with a constant, so their shapes do
 * not depend on painting order.
 */
#include "tools/artgen/EffectArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/Glyph.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/common/Xorshift32.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kWhite = {1, 1, 1, 1};
// White at zero alpha rather than black, so a gradient from kWhite to this changes only its
// opacity and gets no grey fringe.
constexpr Color kClear = {1, 1, 1, 0};

// Uses the width alone, so the sprite must be square. The gradient reaches zero alpha exactly at
// the circle's edge, which hides the outline of the shape.
void SoftDot(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    Circle(cr, c, c, c);
    SourceRadial(cr, c, c, 0, c, c, c, {{0, kWhite}, {0.35, {1, 1, 1, 0.6f}}, {1, kClear}});
    cairo_fill(cr);
}

void Spark(cairo_t* cr, double w, double) {
    const double c = w / 2;
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, kPi / 2 * i);
        cairo_new_path(cr);
        Ellipse(cr, 0, 0, c, c * 0.09);
        // Restoring undoes the rotation but keeps the current path, so the ray stays turned while
        // the gradient below is placed in plain sprite coordinates.
        cairo_restore(cr);
        SourceRadial(cr, c, c, 0, c, c, c, {{0, kWhite}, {1, kClear}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Circle(cr, c, c, c * 0.3);
    SourceRadial(cr, c, c, 0, c, c, c * 0.3, {{0, kWhite}, {1, kClear}});
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    Circle(cr, c, c, c - 2);
    // At width 128 the band runs from radius 38.4 to 62 and peaks near 55, since the 0.7 stop lies
    // at 38.4 + 0.7 * 23.6.
    SourceRadial(cr, c, c, c * 0.6, c, c, c - 2, {{0, kClear}, {0.7, {1, 1, 1, 0.9f}}, {1, kClear}});
    cairo_fill(cr);
}

void StarParticle(cairo_t* cr, double w, double) {
    const double c = w / 2;
    Glow(cr, [=](cairo_t* k) { Star(k, c, c, c * 0.8, c * 0.38, 5); }, 6, {1, 1, 1, 0.7f});
    cairo_new_path(cr);
    Star(cr, c, c, c * 0.8, c * 0.38, 5);
    SetSource(cr, kWhite);
    cairo_fill(cr);
}

void Shard(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5, 2);
    cairo_line_to(cr, w - 4, h * 0.6);
    cairo_line_to(cr, w * 0.35, h - 2);
    cairo_line_to(cr, 4, h * 0.35);
    cairo_close_path(cr);
    SourceLinear(cr, 0, 0, w, h, {{0, kWhite}, {1, {0.85f, 0.95f, 1, 0.85f}}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetSource(cr, {1, 1, 1, 1});
    cairo_stroke(cr);
}

void Chip(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, h * 0.3);
    cairo_line_to(cr, w * 0.7, 4);
    cairo_line_to(cr, w - 4, h * 0.55);
    cairo_line_to(cr, w * 0.3, h - 4);
    cairo_close_path(cr);
    SetSource(cr, palette::Wood);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    SetSource(cr, Darker(palette::Wood, 0.5f));
    cairo_stroke(cr);
}

void Puff(cairo_t* cr, double w, double) {
    Xorshift32 rng(5);
    for (int i = 0; i < 7; ++i) {
        // At width 96 the farthest centre is at 48 + 19.2 and the largest radius is 28.8, which
        // ends exactly at the edge, 96. The draws come in the order x, y, radius, so adding or
        // moving one reshapes the whole puff.
        const double x = w / 2 + rng.Range(-w * 0.2, w * 0.2), y = w / 2 + rng.Range(-w * 0.15, w * 0.15);
        const double r = rng.Range(w * 0.18, w * 0.3);
        cairo_new_path(cr);
        Circle(cr, x, y, r);
        SourceRadial(cr, x, y, 0, x, y, r, {{0, {1, 1, 1, 0.6f}}, {1, kClear}});
        cairo_fill(cr);
    }
}

void Droplet(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    Circle(cr, c, c, c - 3);
    SetSource(cr, {1, 1, 1, 0.35f});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, kWhite);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, c - c * 0.3, c - c * 0.3, c * 0.2);
    SetSource(cr, kWhite);
    cairo_fill(cr);
}

// A vertical bolt, the height of the board; the light effect stretches it between two bubbles.
void LightningBeam(cairo_t* cr, double w, double h) {
    Xorshift32 rng(3);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 0);
    // Kinks come every 24 pixels, at 24 to 504 for a height of 512, while both ends stay on the
    // centre line. At width 96 a kink strays up to 28.8 and the widest stroke adds 16.8, together
    // 45.6 of the 48 available.
    for (double y = 24; y < h; y += 24)
        cairo_line_to(cr, w / 2 + rng.Range(-w * 0.3, w * 0.3), y);
    cairo_line_to(cr, w / 2, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Three strokes over one kept path, widest and faintest first, so the narrow white core ends
    // up on top of its halo.
    cairo_set_line_width(cr, w * 0.35);
    SetSource(cr, {1, 1, 1, 0.25f});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.15);
    SetSource(cr, {1, 1, 1, 0.6f});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.05);
    SetSource(cr, kWhite);
    cairo_stroke(cr);
}

void Flame(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.9, h * 0.45, w * 0.95, h * 0.95, w / 2, h - 2);
    cairo_curve_to(cr, w * 0.05, h * 0.95, w * 0.1, h * 0.45, w / 2, 2);
    cairo_close_path(cr);
    // The gradient is centred low: at height 96 it lies at y 67.2 with radius 57.6, so the flame
    // is fully clear above y 9.6 while its base stays bright.
    SourceRadial(cr, w / 2, h * 0.7, 0, w / 2, h * 0.7, h * 0.6,
                 {{0, kWhite}, {0.6, {1, 1, 1, 0.6f}}, {1, kClear}});
    cairo_fill(cr);
}

// Words and digits as large as fit the sprite.
void Lettering(cairo_t* cr, const char* text, double w, double h, Color color) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Extents grow in step with the font size, so the tighter of the two limits gives the scale.
    // Text measuring 300 by 80 on a 384 by 256 sprite would get min(1.024, 1.98), so size 102.4.
    // The text needs visible ink, as its extents are divisors; the space left over takes the
    // outline and rim.
    const double size = 100 * std::fmin(w * 0.8 / ext.width, h * 0.62 / ext.height);
    PaintLettering(cr, text, w / 2, h / 2, size, color, true);
}

// A dart for the colour remover, pointing up: a steel tip, a painted shaft and flights.
void Dart(cairo_t* cr, double w, double h, Color flights) {
    const double c = w / 2;
    cairo_new_path(cr);
    Triangle(cr, c, h * 0.14, w * 0.5);
    SourceLinear(cr, 0, 0, w, 0, {{0, palette::Silver}, {1, Darker(palette::Silver, 0.3f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, c - w * 0.12, h * 0.24, w * 0.24, h * 0.5, w * 0.1);
    SetSource(cr, palette::Wood);
    cairo_fill(cr);
    // The flights are one outline mirrored by the sign of `side`, drawn last so they overlap the
    // shaft's tail, which ends at 0.74 of the height.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, c, h * 0.66);
        cairo_line_to(cr, c + side * w * 0.46, h * 0.98);
        cairo_line_to(cr, c, h * 0.88);
        cairo_close_path(cr);
        SetSource(cr, flights);
        cairo_fill(cr);
    }
}

// One frame of the lava blob, `heat` 0 (fresh, bright) to 1 (cooling, dark and crusted).
void LavaBlob(cairo_t* cr, double w, double h, double heat) {
    const double c = w / 2;
    const Color hot = Mix(Color::FromHex(0xFFE45Cff), Color::FromHex(0xC8321Eff), static_cast<float>(heat));
    const Color rim = Mix(Color::FromHex(0xFF5A1Eff), Color::FromHex(0x4A2018ff), static_cast<float>(heat));
    cairo_new_path(cr);
    // Cooling shrinks the blob from 0.8 to 0.7 of c and turns it a little. The gradient still ends
    // at 0.85 of c, so a cooler frame is cut off earlier in the fade and shows a firmer edge.
    RegularPolygon(cr, c, h / 2, c * (0.8 - 0.1 * heat), 9, 10 * heat);
    SourceRadial(cr, c, h / 2, 0, c, h / 2, c * 0.85, {{0, hot}, {0.7, rim}, {1, WithAlpha(rim, 0.0f)}});
    cairo_fill(cr);
}

// The dim plane's plain dark square; the plane scales it over the screen.
void Dim(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetSource(cr, Color::FromHex(0x0A0A1Aff));
    cairo_fill(cr);
}

// A flying award orb: a golden glow round a bubble-white star.
void AwardOrb(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    Circle(cr, c, c, c);
    SourceRadial(cr, c, c, 0, c, c, c,
                 {{0, WithAlpha(palette::Gold, 0.9f)}, {0.6, WithAlpha(palette::Gold, 0.5f)}, {1, kClear}});
    cairo_fill(cr);
    cairo_new_path(cr);
    Star(cr, c, c, c * 0.5, c * 0.24, 5);
    SetSource(cr, palette::Cream);
    cairo_fill(cr);
}

// The shards of a popping bubble, one tile per colour from red to pink, in a row of eight.
void PopShards(cairo_t* cr, double w, double h) {
    // The order fixes the colour of each tile, and the count must match the 8 used for the tile
    // width and the loop.
    const Color colors[] = {palette::Red,    palette::Blue,   palette::Yellow, palette::Green,
                            palette::Purple, palette::Orange, palette::Pink,   palette::White};
    const double tile = w / 8;
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        // The save and restore pair keeps these shifts from adding up. At width 512 a tile is 64
        // wide, and its shard stays 6 pixels inside both sides, clear of its neighbours.
        cairo_translate(cr, tile * i, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, tile * 0.5, 4);
        cairo_line_to(cr, tile - 6, h * 0.55);
        cairo_line_to(cr, tile * 0.4, h - 4);
        cairo_line_to(cr, 6, h * 0.4);
        cairo_close_path(cr);
        SourceLinear(cr, 0, 0, tile, h, {{0, Lighter(colors[i], 0.5f)}, {1, colors[i]}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void WriteEffects(ArtWriter& out) {
    const std::string particles = "Sprites/Particles/";
    out.Sprite(particles + "glow", 64, 64, SoftDot);
    out.Sprite(particles + "spark", 64, 64, Spark);
    out.Sprite(particles + "ring", 128, 128, Ring);
    out.Sprite(particles + "star", 64, 64, StarParticle);
    out.Sprite(particles + "shard", 48, 48, Shard);
    out.Sprite(particles + "wood_chip", 48, 48, Chip);
    out.Sprite(particles + "puff", 96, 96, Puff);
    out.Sprite(particles + "droplet", 32, 32, Droplet);
    out.Sprite(particles + "lightning", 96, 512, LightningBeam);
    out.Sprite(particles + "flame", 64, 96, Flame);
    out.Sprite(particles + "pop_shards", 512, 64, PopShards);

    const std::string effects = "Sprites/Effects/";
    out.Sprite(effects + "dart_1", 48, 128,
               [](cairo_t* cr, double w, double h) { Dart(cr, w, h, palette::Red); });
    out.Sprite(effects + "dart_2", 48, 128,
               [](cairo_t* cr, double w, double h) { Dart(cr, w, h, palette::Teal); });
    // Dividing by 3.0 spreads the four frames over heat 0, 1/3, 2/3 and 1; an integer 3 would give
    // 0, 0, 0 and 1.
    for (int frame = 0; frame < 4; ++frame)
        out.Sprite(effects + "lava_" + std::to_string(frame), 96, 96,
                   [frame](cairo_t* cr, double w, double h) { LavaBlob(cr, w, h, frame / 3.0); });
    out.Sprite(effects + "dim", 16, 16, Dim);
    out.Sprite(effects + "award_orb", 96, 96, AwardOrb);
    out.Sprite(effects + "award_10", 384, 256,
               [](cairo_t* cr, double w, double h) { Lettering(cr, "+10", w, h, palette::Gold); });

    const Color gold = palette::Gold;
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        // The painter holds `text` by reference, and `text` lasts for one turn of the loop, so
        // Sprite has to finish painting before it returns.
        out.Sprite("Sprites/Combo/num_" + text, 96, 128,
                   [&](cairo_t* cr, double w, double h) { Lettering(cr, text.c_str(), w, h, gold); });
    }
    out.Sprite("Sprites/Combo/combo", 384, 128, [&](cairo_t* cr, double w, double h) {
        Lettering(cr, "COMBO", w, h, Color::FromHex(0xFF7A2Aff));
    });

    // Praise for big matches, from good to exciting.
    const struct {
        const char* name;
        const char* text;
        Color color;
    } praise[] = {{"good", "Good!", palette::Green},
                  {"great", "Great!", palette::Blue},
                  {"wonderful", "Wonderful!", palette::Purple},
                  {"exciting", "Exciting!", Color::FromHex(0xFF5A2Aff)}};
    for (const auto& p : praise)
        out.Sprite(std::string("Sprites/Praise/") + p.name, 512, 160,
                   [&](cairo_t* cr, double w, double h) { Lettering(cr, p.text, w, h, p.color); });
}

}  // namespace tools::art
