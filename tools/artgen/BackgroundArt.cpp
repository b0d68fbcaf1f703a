/*
 * Paints the game's backdrops and world map with cairo and hands them to ArtWriter. Each scene
 * function stacks the small painters from back to front, so the order of its calls is the order of
 * depth, with y growing downwards. Scattered shapes draw their places from a generator with a
 * fixed seed, so a given seed repeats the same picture. WriteBackgrounds runs it all: five 720 x
 * 1280 pictures, then one tall map cut into tiles, then a cloud sprite.
 */
#include "tools/artgen/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/Glyph.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/common/Xorshift32.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

void Sky(cairo_t* cr, double h, Color top, Color middle, Color bottom) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, h);
    // The middle colour sits a little below half way: at a height of 1280 it falls on y 704.
    SourceLinear(cr, 0, 0, 0, h, {{0, top}, {0.55, middle}, {1, bottom}});
    cairo_fill(cr);
}

// Rolling hills along the bottom: a smooth ridge from a few summed waves, shaded from the top.
void Hills(cairo_t* cr, double baseY, double amplitude, Color color, uint32_t seed) {
    Xorshift32 rng(seed);
    // The first wave is 630 to 1050 px long and the second 285 to 420 px, so a hill line shows one
    // or two broad swells with smaller ones on top.
    const double f1 = rng.Range(0.006, 0.01), f2 = rng.Range(0.015, 0.022), p1 = rng.Range(0, 6),
                 p2 = rng.Range(0, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kHeight);
    // 720 divides evenly by 8, so the last point lies exactly on the right edge. The weights 0.65
    // and 0.35 add up to 1, which keeps the ridge within `amplitude` of `baseY`: 1060 and 50 give
    // 1010 to 1110, and the gradient can start at the highest possible point.
    for (int x = 0; x <= kWidth; x += 8)
        cairo_line_to(cr, x,
                      baseY - amplitude * (0.65 * std::sin(x * f1 + p1) + 0.35 * std::sin(x * f2 + p2)));
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
    SourceLinear(cr, 0, baseY - amplitude, 0, kHeight,
                 {{0, Lighter(color, 0.15f)}, {1, Darker(color, 0.35f)}});
    cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, float alpha) {
    // Kept as a function because the same outline is needed twice, for the shadow and for the
    // body. The parts are filled together as one path, so a translucent cloud shows no seams where
    // they overlap.
    const PathFn shape = [=](cairo_t* c) {
        Ellipse(c, x, y, s * 1.2, s * 0.42);
        Circle(c, x - s * 0.45, y - s * 0.2, s * 0.45);
        Circle(c, x + s * 0.2, y - s * 0.35, s * 0.58);
        Circle(c, x + s * 0.75, y - s * 0.1, s * 0.38);
    };
    SoftShadow(cr, shape, s * 0.15, 0, s * 0.08, {0.3f, 0.4f, 0.7f, alpha * 0.25f});
    cairo_new_path(cr);
    shape(cr);
    SourceLinear(cr, 0, y - s * 0.9, 0, y + s * 0.45, {{0, {1, 1, 1, alpha}}, {1, {0.88f, 0.92f, 1, alpha}}});
    cairo_fill(cr);
}

// Soft out-of-focus bubbles drifting in the air: the game's motif, kept faint behind the board.
void Bokeh(cairo_t* cr, int count, uint32_t seed, double yMin, double yMax, float alpha) {
    Xorshift32 rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kWidth), y = rng.Range(yMin, yMax), r = rng.Range(8, 38);
        // The remainder plus one gives 1 to 7, the bubble colour numbers used throughout this
        // code.
        const Color tint = BubbleColor(static_cast<int>(rng.Next() % 7) + 1);
        cairo_new_path(cr);
        Circle(cr, x, y, r);
        // The inner point is shifted up and left for a highlight, and opacity dips at 0.7 before
        // rising to full `alpha` at the rim, so the shape reads as a hollow bubble and not as a
        // blurred dot.
        SourceRadial(cr, x - r * 0.3, y - r * 0.3, 0, x, y, r,
                     {{0, {1, 1, 1, alpha * 0.5f}},
                      {0.7, WithAlpha(Lighter(tint, 0.5f), alpha * 0.3f)},
                      {1, WithAlpha(Lighter(tint, 0.7f), alpha)}});
        cairo_fill(cr);
    }
}

void Sun(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // The glow covers the whole canvas but fades out at six radii, 360 px for a sun of 60. Its
    // last stop keeps the colour and drops just the alpha, so no edge or tint shows.
    SourceRadial(cr, x, y, r * 0.5, x, y, r * 6, {{0, {1, 0.97f, 0.8f, 0.7f}}, {1, {1, 0.97f, 0.8f, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    SourceRadial(cr, x, y, 0, x, y, r, {{0, {1, 1, 0.9f, 1}}, {1, {1, 0.9f, 0.55f, 1}}});
    cairo_fill(cr);
}

void Rays(cairo_t* cr, double x, double y, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        // Wedges begin every 2 pi / count and are half as wide, so light and gap alternate evenly:
        // 18 rays are 10 degrees wide, 20 degrees apart. The length of 2000 exceeds the canvas
        // diagonal of about 1469, so the outer ends stay out of sight.
        const double a = 2 * kPi * i / count;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2000 * std::cos(a), y + 2000 * std::sin(a));
        cairo_line_to(cr, x + 2000 * std::cos(a + kPi / count), y + 2000 * std::sin(a + kPi / count));
        cairo_close_path(cr);
        SetSource(cr, color);
        cairo_fill(cr);
    }
}

void Vignette(cairo_t* cr, float strength) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // Darkening runs from radius 448 to 960. The side edges, 360 from the centre at mid-height,
    // stay clear, while a corner at about 734 gets roughly 56 percent of `strength`.
    SourceRadial(cr, kWidth / 2.0, kHeight / 2.0, kHeight * 0.35, kWidth / 2.0, kHeight / 2.0, kHeight * 0.75,
                 {{0, {0, 0, 0.1f, 0}}, {1, {0, 0, 0.1f, strength}}});
    cairo_fill(cr);
}

void Stars(cairo_t* cr, int count, uint32_t seed, double yMax) {
    Xorshift32 rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kWidth), y = rng.Range(0, yMax), r = rng.Range(0.8, 2.6);
        cairo_new_path(cr);
        Circle(cr, x, y, r);
        SetSource(cr, {1, 1, 0.9f, static_cast<float>(rng.Range(0.4, 1.0))});
        cairo_fill(cr);
        // Radii run from 0.8 to 2.6, so just the top sixth of the range gets the four-pointed
        // sparkle.
        if (r > 2.3) {
            cairo_new_path(cr);
            Star(cr, x, y, r * 4, r * 0.6, 4);
            SetSource(cr, {1, 1, 0.9f, 0.5f});
            cairo_fill(cr);
        }
    }
}

void Moon(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // The glow begins at the moon's own radius and must be painted first, so that the crescent
    // stays crisp on top of it.
    SourceRadial(cr, x, y, r, x, y, r * 5, {{0, {0.8f, 0.85f, 1, 0.35f}}, {1, {0.8f, 0.85f, 1, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    Crescent(cr, x, y, r * 2);
    SourceLinear(cr, x - r, y - r, x + r, y + r, {{0, {1, 1, 0.92f, 1}}, {1, {0.9f, 0.88f, 0.75f, 1}}});
    cairo_fill(cr);
}

void Fireflies(cairo_t* cr, int count, uint32_t seed) {
    Xorshift32 rng(seed);
    for (int i = 0; i < count; ++i) {
        // Keeps them over the hills, between about y 922 and 1242; they have to be painted after
        // the hills to be seen.
        const double x = rng.Range(0, kWidth), y = rng.Range(kHeight * 0.72, kHeight * 0.97);
        cairo_new_path(cr);
        Circle(cr, x, y, 12);
        SourceRadial(cr, x, y, 0, x, y, 12, {{0, {1, 1, 0.6f, 0.9f}}, {1, {0.8f, 1, 0.3f, 0}}});
        cairo_fill(cr);
    }
}

void Tree(cairo_t* cr, double x, double y, double s, Color leaves) {
    cairo_new_path(cr);
    // `x`, `y` is the foot of the tree. The trunk reaches slightly below it, to y + 0.05 s, and up
    // into the crown, which is painted afterwards and hides the trunk's top.
    RoundedRect(cr, x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.55, s * 0.04);
    SetSource(cr, Darker(palette::Wood, 0.2f));
    cairo_fill(cr);
    const PathFn crown = [=](cairo_t* c) {
        Circle(c, x, y - s * 0.75, s * 0.38);
        Circle(c, x - s * 0.28, y - s * 0.55, s * 0.28);
        Circle(c, x + s * 0.28, y - s * 0.55, s * 0.28);
    };
    cairo_new_path(cr);
    crown(cr);
    SourceLinear(cr, 0, y - s * 1.1, 0, y - s * 0.3,
                 {{0, Lighter(leaves, 0.25f)}, {1, Darker(leaves, 0.25f)}});
    cairo_fill(cr);
}

// A loose row of trees along a hill line.
void TreeRow(cairo_t* cr, double y, Color leaves, uint32_t seed) {
    Xorshift32 rng(seed);
    // Runs 40 px past the right edge so that the row does not stop short of it; a tree there is
    // simply cut by the canvas.
    for (double x = rng.Range(10, 60); x < kWidth + 40; x += rng.Range(90, 170))
        Tree(cr, x, y + rng.Range(-15, 25), rng.Range(70, 110),
             Lighter(leaves, static_cast<float>(rng.Range(0, 0.15))));
}

void DayPlay(cairo_t* cr) {
    Sky(cr, kHeight, Color::FromHex(0x4FA8F0ff), Color::FromHex(0x9ED6FFff), Color::FromHex(0xE4F6FFff));
    Sun(cr, 580, 170, 60);
    Cloud(cr, 150, 260, 90, 0.9f);
    Cloud(cr, 560, 430, 70, 0.75f);
    Cloud(cr, 260, 640, 60, 0.55f);
    Cloud(cr, 620, 820, 80, 0.5f);
    Bokeh(cr, 18, 21, 200, 1000, 0.35f);
    Hills(cr, 1060, 50, Color::FromHex(0x9BD58Aff), 1);
    Hills(cr, 1130, 45, Color::FromHex(0x6CC65Aff), 2);
    TreeRow(cr, 1150, Color::FromHex(0x3FA84Aff), 12);
    Hills(cr, 1200, 35, Color::FromHex(0x4DAE44ff), 3);
    Vignette(cr, 0.18f);
}

// The hills and the tree row use the same heights and seeds as in DayPlay, so both pictures show
// the same landscape. A change to either set of numbers has to be made in both to keep them
// matching.
void NightPlay(cairo_t* cr) {
    Sky(cr, kHeight, Color::FromHex(0x0E1238ff), Color::FromHex(0x2A2A6Aff), Color::FromHex(0x4A3A80ff));
    Stars(cr, 160, 9, kHeight * 0.8);
    Moon(cr, 560, 180, 55);
    Cloud(cr, 180, 420, 80, 0.12f);
    Cloud(cr, 560, 700, 70, 0.1f);
    Bokeh(cr, 14, 23, 250, 1000, 0.2f);
    Hills(cr, 1060, 50, Color::FromHex(0x3A3A78ff), 1);
    Hills(cr, 1130, 45, Color::FromHex(0x2A2E62ff), 2);
    TreeRow(cr, 1150, Color::FromHex(0x23305Aff), 12);
    Hills(cr, 1200, 35, Color::FromHex(0x1C2450ff), 3);
    Fireflies(cr, 14, 5);
    Vignette(cr, 0.3f);
}

// Big glossy bubbles with their colour marks, as on the board.
void HeroBubble(cairo_t* cr, double x, double y, double r, int color) {
    // Shadow, sphere, mark and gloss must come in this order: the mark lies on the sphere, and the
    // gloss has to shine over the mark.
    SoftShadow(cr, [=](cairo_t* c) { Circle(c, x, y, r); }, r * 0.25, 0, r * 0.12,
               {0.1f, 0.05f, 0.3f, 0.35f});
    PaintSphere(cr, x, y, r, BubbleColor(color));
    PaintMark(cr, ColorMark(color, x, y + r * 0.03, r * 0.9), BubbleColor(color));
    PaintGloss(cr, x, y, r);
}

// The main menu, which also serves as the start logo.
void Menu(cairo_t* cr) {
    Sky(cr, kHeight, Color::FromHex(0x5B3FD0ff), Color::FromHex(0x9A5BE8ff), Color::FromHex(0xFF9BC8ff));
    Rays(cr, kWidth / 2.0, 380, 18, {1, 1, 1, 0.07f});
    Bokeh(cr, 26, 33, 0, kHeight, 0.45f);
    Cloud(cr, 140, 820, 110, 0.85f);
    Cloud(cr, 600, 900, 120, 0.8f);
    Hills(cr, 1080, 60, Color::FromHex(0x7FD66Aff), 4);
    Hills(cr, 1170, 40, Color::FromHex(0x4DB84Aff), 5);
    HeroBubble(cr, 110, 560, 70, 1);
    HeroBubble(cr, 615, 610, 62, 2);
    HeroBubble(cr, 520, 720, 44, 3);
    HeroBubble(cr, 170, 700, 40, 4);
    HeroBubble(cr, 610, 1010, 58, 5);
    HeroBubble(cr, 95, 1040, 50, 6);
    HeroBubble(cr, 360, 1120, 46, 7);
    // The lettering follows the bubbles and hills so that nothing covers it; just the vignette is
    // laid over it.
    PaintLettering(cr, "Kelvo", kWidth / 2.0, 300, 150, palette::Orange, true);
    PaintLettering(cr, "Bubble", kWidth / 2.0, 450, 130, palette::Blue, true);
    Vignette(cr, 0.2f);
}

// Behind the loading spinner: calm in the middle, bubbles rising at the sides.
void Loading(cairo_t* cr) {
    Sky(cr, kHeight, Color::FromHex(0x1F8FD8ff), Color::FromHex(0x39B8D8ff), Color::FromHex(0x5FD6C0ff));
    Rays(cr, kWidth / 2.0, kHeight / 2.0, 24, {1, 1, 1, 0.05f});
    Bokeh(cr, 40, 44, 0, kHeight, 0.5f);
    const int colors[] = {1, 3, 5, 2, 4, 6, 7};
    for (int i = 0; i < 7; ++i) {
        // Even bubbles go left and odd ones right, each pair drifting inwards. For i = 3 that is x
        // 606, y 710 and radius 36, which leaves the middle free for the spinner.
        const double x = i % 2 == 0 ? 90 + i * 8 : kWidth - 90 - i * 8;
        HeroBubble(cr, x, 1160 - i * 150, 36 + (i % 3) * 10, colors[i]);
    }
    Vignette(cr, 0.25f);
}

// The level select's backdrop behind the page of level buttons.
void LevelSelect(cairo_t* cr) {
    Sky(cr, kHeight, Color::FromHex(0x68C4FFff), Color::FromHex(0xA8E0FFff), Color::FromHex(0xD8F4E8ff));
    Sun(cr, 120, 140, 50);
    Cloud(cr, 520, 200, 90, 0.85f);
    Cloud(cr, 160, 420, 70, 0.7f);
    Cloud(cr, 600, 640, 60, 0.5f);
    Bokeh(cr, 16, 55, 100, 900, 0.3f);
    Hills(cr, 1030, 60, Color::FromHex(0xA8DC8Aff), 6);
    Hills(cr, 1110, 50, Color::FromHex(0x78CC5Eff), 7);
    // Painted between two hill layers, so they stand on the second and behind the third. Their
    // feet alternate between y 1140 and 1115.
    for (int i = 0; i < 4; ++i)
        Tree(cr, 110 + i * 170, 1140 - (i % 2) * 25, 110, Color::FromHex(0x3FA84Aff));
    Hills(cr, 1210, 30, Color::FromHex(0x56B648ff), 8);
    Vignette(cr, 0.15f);
}

// The world map is one tall picture cut into square tiles; map_0 is at the bottom.
constexpr int kTileSize = 512;
// The map's height follows from this, 8 x 512 = 4096. Land colours and ponds scale with the
// height, but the road's waves and the numbers of patches and decorations do not, so more tiles
// would look emptier.
constexpr int kTileCount = 8;

// Takes the height above the map's bottom, which is why callers pass h - y. The waves add up to at
// most 190, so the centre line stays within 66 to 446 and a road 70 wide fits inside the tile.
double PathX(double y) {
    return kTileSize / 2.0 + 150 * std::sin(y / 310.0) + 40 * std::sin(y / 97.0);
}

void WorldMap(cairo_t* cr, double h) {
    // The land changes as the player climbs: meadow, forest, autumn, snow (bottom to top).
    const Color lands[] = {Color::FromHex(0x7FD45Aff), Color::FromHex(0x4FB84Aff), Color::FromHex(0xE0A848ff),
                           Color::FromHex(0xE8F2FAff)};
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kTileSize, h);
    // The gradient line runs from the bottom up, so stop 0 is the meadow at the foot of the map
    // and the top fifth is plain snow.
    SourceLinear(cr, 0, h, 0, 0,
                 {{0, lands[0]}, {0.3, lands[1]}, {0.55, lands[2]}, {0.8, lands[3]}, {1, lands[3]}});
    cairo_fill(cr);
    // One generator serves the patches and then the decorations. Adding or removing a draw in the
    // patch loop therefore moves each tree and flower after it.
    Xorshift32 rng(77);
    // Patches of lighter ground.
    for (int i = 0; i < 60; ++i) {
        const double x = rng.Range(0, kTileSize), y = rng.Range(0, h), r = rng.Range(30, 90);
        cairo_new_path(cr);
        Ellipse(cr, x, y, r, r * 0.6);
        SetSource(cr, {1, 1, 1, 0.08f});
        cairo_fill(cr);
    }
    // Ponds away from the road.
    struct Pond {
        double x, y;
    };
    std::vector<Pond> ponds;
    for (int i = 0; i < 6; ++i) {
        const double y = h * (0.08 + 0.15 * i);
        // A pond goes to the side away from the road. The first lies at y 328, where the road's
        // centre is at about x 233, left of the middle, so the pond is put at x 422.
        ponds.push_back({PathX(h - y) > kTileSize / 2.0 ? 90.0 : kTileSize - 90.0, y});
    }
    for (const Pond& p : ponds) {
        cairo_new_path(cr);
        Ellipse(cr, p.x, p.y, 70, 38);
        SetSource(cr, Color::FromHex(0x3A9BE0ff));
        // Keeps the path, so the stroke below can trace the same ellipse as a shore line.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 6);
        SetSource(cr, Color::FromHex(0xC8E8FFff));
        cairo_stroke(cr);
    }
    // The winding road the level buttons sit on.
    cairo_new_path(cr);
    // On an empty path cairo treats the first line as a move, so no separate start is needed. The
    // road runs 20 px past both ends, which keeps its rounded caps off the map.
    for (double y = -20; y <= h + 20; y += 8)
        cairo_line_to(cr, PathX(h - y), y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 70);
    SetSource(cr, Color::FromHex(0xB88A52ff));
    // The path is kept and stroked again, narrower each time: 70 wide in brown, then 58 in sand,
    // leaves a 6 px border on either side, and the dashes run down the middle.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 58);
    SetSource(cr, Color::FromHex(0xF2D8A0ff));
    cairo_stroke_preserve(cr);
    const double dash[] = {18, 22};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    SetSource(cr, {1, 1, 1, 0.7f});
    cairo_stroke(cr);
    // The dash pattern is part of the context's state and would otherwise break up later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Trees and flowers off the road and out of the ponds, drawn from the back (top) to the front.
    struct Decoration {
        double x, y, size;
        bool tree;
        int color;
    };
    std::vector<Decoration> decorations;
    for (int i = 0; i < 140; ++i) {
        // The braces make the draws happen from left to right, and all of them happen before the
        // place is tested. A rejected decoration therefore uses up the same numbers as a kept one
        // and does not shift those that follow.
        const Decoration d{rng.Range(20, kTileSize - 20), rng.Range(40, h), rng.Range(60, 95),
                           rng.Unit() < 0.6, static_cast<int>(rng.Next() % 7) + 1};
        // The road is 35 px to each side, so the limit of 80 leaves 45 px between its edge and a
        // trunk's centre line.
        const bool onRoad = std::fabs(d.x - PathX(h - d.y)) < 80;
        const bool inPond = std::any_of(ponds.begin(), ponds.end(), [&](const Pond& p) {
            // Dividing the sideways distance by 1.8 stretches the forbidden zone to match the flat
            // ponds: 108 px to the sides, 60 px up and down.
            return std::hypot((d.x - p.x) / 1.8, d.y - p.y) < 60;
        });
        if (!onRoad && !inPond) decorations.push_back(d);
    }
    // Something lower on the map is nearer to the viewer and must be painted later, so that it
    // overlaps what stands behind it.
    std::sort(decorations.begin(), decorations.end(),
              [](const Decoration& a, const Decoration& b) { return a.y < b.y; });
    for (const Decoration& d : decorations) {
        // Turns the downward y into height climbed, 0 at the bottom and 1 at the top, so the
        // limits match the stops of the land gradient. At y 1024 of 4096, t is 0.75 and the leaves
        // are autumn orange.
        const double t = 1 - d.y / h;
        const Color leaves = t < 0.3    ? Color::FromHex(0x3FA84Aff)
                             : t < 0.55 ? Color::FromHex(0x2E8A3Aff)
                             : t < 0.8  ? Color::FromHex(0xD8602Aff)
                                        : Color::FromHex(0x7FA8C8ff);
        if (d.tree) {
            Tree(cr, d.x, d.y, d.size, leaves);
        } else {
            cairo_new_path(cr);
            Star(cr, d.x, d.y, 9, 4.5, 5);
            SetSource(cr, BubbleColor(d.color));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// The map is painted whole before it is cut, so that road, ponds and trees continue across the
// tile borders.
void WriteBackgrounds(ArtWriter& out) {
    const auto picture = [&](const std::string& path, void (*paint)(cairo_t*)) {
        Canvas canvas(kWidth, kHeight);
        paint(canvas.cr());
        out.Picture(path, canvas);
    };
    picture("MainMenu/menu_scene.jpg", Menu);
    picture("Loading/Bg.jpg", Loading);
    picture("LevelScene/Bg.jpg", LevelSelect);
    picture("GamePlay/BG/bg_day.jpg", DayPlay);
    picture("GamePlay/BG/bg_night.jpg", NightPlay);

    Canvas map(kTileSize, kTileSize * kTileCount);
    WorldMap(map.cr(), map.height());
    for (int i = 0; i < kTileCount; ++i) {
        Canvas tile(kTileSize, kTileSize);
        // Shifts the map up so that the wanted strip falls on the tile: map_0 uses -3584 and shows
        // the bottom 512 rows, map_7 uses 0 and shows the top.
        cairo_set_source_surface(tile.cr(), map.surface(), 0,
                                 -static_cast<double>(kTileSize * (kTileCount - 1 - i)));
        cairo_paint(tile.cr());
        out.Sprite("LevelScene/MapBackground/map_" + std::to_string(i), tile);
    }
    // The bank of clouds over the part of the map still to come.
    out.Sprite("LevelScene/MapBackground/tbc_cloud", kTileSize, kTileSize / 2,
               [](cairo_t* cr, double, double) {
                   Cloud(cr, 150, 150, 110, 0.95f);
                   Cloud(cr, 360, 120, 120, 0.95f);
                   // The fullest cloud comes last, in front of the other two and covering the gap
                   // between them.
                   Cloud(cr, 260, 190, 100, 1.0f);
               });
}

}  // namespace tools::art
