/*
 * Composes small square pictures from layered cairo shapes and hands them to an ArtWriter under
 * fixed sprite paths. The painters work from back to front, with shadow or glow first, then the
 * body, then highlights, because each layer covers what lies under it. A shape is usually held in
 * a PathFn so that its shadow and its fill share exactly the same outline. Painters that take a
 * centre and a size work on a canvas of any size, while those that use C directly fit only a
 * kItemSize sprite. Shapes are placed through their coordinates and not by a cairo transform, as
 * SoftShadow requires.
 */
#include "tools/artgen/ItemArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/Glyph.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/SpecialBubbleArt.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kItemSize = 128;
constexpr double C = kItemSize / 2.0;

// Offsets, outline and highlight are all fractions of `size`, so the heart keeps its look at 50
// pixels and at 104; the outline, for example, is 2.5 and 5.2 pixels wide.
void ShinyHeart(cairo_t* cr, double cx, double cy, double size) {
    const PathFn heart = [=](cairo_t* c) { Heart(c, cx, cy, size); };
    SoftShadow(cr, heart, size * 0.08, 0, size * 0.05, {0.3f, 0, 0.05f, 0.45f});
    RaisedFill(cr, heart, Color::FromHex(0xF0334Eff), size * 0.05, cy - size / 2, cy + size / 2);
    cairo_new_path(cr);
    Ellipse(cr, cx - size * 0.22, cy - size * 0.2, size * 0.12, size * 0.08);
    SetSource(cr, {1, 1, 1, 0.7f});
    cairo_fill(cr);
}

void Potion(cairo_t* cr) {
    const Color glass = Color::FromHex(0xCFE8FFff);
    const Color brew = Color::FromHex(0xB14CF0ff);
    const PathFn flask = [](cairo_t* c) {
        cairo_new_sub_path(c);
        // The sweep of 1.72 pi leaves an opening of about 50 degrees at the top. The arc ends on
        // the left, some 16 pixels from the middle, and the next two lines narrow the neck to 12
        // pixels on either side; closing the path draws the right side of the neck.
        cairo_arc(c, C, C + 16, 38, -kPi * 0.36, kPi * 1.36);
        cairo_line_to(c, C - 12, C - 34);
        cairo_line_to(c, C + 12, C - 34);
        cairo_close_path(c);
    };
    SoftShadow(cr, flask, 6, 0, 4, {0, 0, 0, 0.4f});
    cairo_new_path(cr);
    flask(cr);
    SetSource(cr, WithAlpha(glass, 0.7f));
    cairo_fill(cr);
    cairo_save(cr);
    flask(cr);
    // The brew is a plain rectangle from C + 6 down, and only this clip gives it the shape of the
    // flask. cairo_clip also uses up the path, so the outline has to call flask again later.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, C + 6, kItemSize, kItemSize);
    SourceLinear(cr, 0, C + 6, 0, C + 54, {{0, Lighter(brew, 0.3f)}, {1, Darker(brew, 0.3f)}});
    cairo_fill(cr);
    // Four bubbles in a zigzag: x steps by 11 from C - 16 to C + 17, y alternates between C + 22
    // and C + 34, and the radii are 3, 4, 5 and 3.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        Circle(cr, C - 16 + i * 11, C + 22 + (i % 2) * 12, 3 + i % 3);
        SetSource(cr, {1, 1, 1, 0.6f});
        cairo_fill(cr);
    }
    // The clip has to be gone before the outline is stroked; otherwise the outer half of the 4
    // pixel line would be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    flask(cr);
    cairo_set_line_width(cr, 4);
    SetSource(cr, palette::Ink);
    cairo_stroke(cr);
    // The cork ends at C - 30 while the neck begins at C - 34, so it overlaps the outline by 4
    // pixels and must be painted after it.
    RaisedFill(
        cr, [](cairo_t* c) { RoundedRect(c, C - 14, C - 48, 28, 18, 4); }, palette::Wood, 3, C - 48, C - 30);
    RaisedFill(
        cr, [](cairo_t* c) { Star(c, C + 30, C - 30, 12, 5, 4); }, palette::Gold, 1.5, C - 42, C - 18);
    cairo_new_path(cr);
    Ellipse(cr, C - 18, C + 4, 6, 12);
    SetSource(cr, {1, 1, 1, 0.6f});
    cairo_fill(cr);
}

void Burst(cairo_t* cr, Color color) {
    // The points reach 58 of the 64 pixels between centre and edge, which leaves 6 for the outline
    // and the shadow.
    const PathFn burst = [](cairo_t* c) { Star(c, C, C, 58, 46, 14); };
    SoftShadow(cr, burst, 6, 0, 4, {0, 0, 0, 0.35f});
    RaisedFill(cr, burst, color, 3, C - 58, C + 58);
}

void Award(cairo_t* cr, const char* text) {
    Burst(cr, Color::FromHex(0xFF6A3Dff));
    PaintLettering(cr, text, C, C + 2, 46, palette::Gold, false);
}

// Paints the background that a goal picture is drawn on, so it must come before the motif. The
// gold disc has radius 58 and the coloured one 48, which leaves a 10 pixel gold ring.
void GoalBadge(cairo_t* cr, Color color) {
    const PathFn disc = [](cairo_t* c) { Circle(c, C, C, 58); };
    SoftShadow(cr, disc, 6, 0, 4, {0, 0, 0, 0.4f});
    RaisedFill(cr, disc, palette::Gold, 4, C - 58, C + 58);
    cairo_new_path(cr);
    Circle(cr, C, C, 48);
    // The inner circle of the gradient sits 16 pixels above the centre, which makes the disc look
    // lit from above.
    SourceRadial(cr, C, C - 16, 4, C, C, 48, {{0, Lighter(color, 0.4f)}, {1, Darker(color, 0.2f)}});
    cairo_fill(cr);
}

void AimingLine(cairo_t* cr) {
    GoalBadge(cr, Color::FromHex(0x3656A8ff));
    cairo_new_path(cr);
    // The dots climb to the right and shrink, from (34, 98) with radius 5 to (79, 38) with radius
    // 3.5. The last one already lies inside the target ring.
    for (int i = 0; i < 6; ++i)
        Circle(cr, 34 + i * 9.0, 98 - i * 12.0, 5 - i * 0.3);
    SetSource(cr, palette::White);
    cairo_fill(cr);
    const double tx = 92, ty = 34;
    cairo_new_path(cr);
    // Ring and cross hairs form one path and one stroke. The arms are 24 long against a radius of
    // 16, so they stick out 8 pixels beyond the ring.
    Circle(cr, tx, ty, 16);
    cairo_move_to(cr, tx - 24, ty);
    cairo_line_to(cr, tx + 24, ty);
    cairo_move_to(cr, tx, ty - 24);
    cairo_line_to(cr, tx, ty + 24);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, Color::FromHex(0xFF4D5Aff));
    cairo_stroke(cr);
}

void ShieldItem(cairo_t* cr) {
    // The crest is painted twice, silver at 112 and blue at 86, so the silver remains as a border.
    // Each gradient range is half of its size: 56 and 43.
    const PathFn crest = [](cairo_t* c) { ShieldOutline(c, C, C, 112); };
    SoftShadow(cr, crest, 6, 0, 4, {0, 0, 0, 0.4f});
    RaisedFill(cr, crest, palette::Silver, 4, C - 56, C + 56);
    RaisedFill(
        cr, [](cairo_t* c) { ShieldOutline(c, C, C + 1, 86); }, Color::FromHex(0x3D8BF0ff), 3, C - 43,
        C + 43);
    RaisedFill(
        cr, [](cairo_t* c) { Star(c, C, C + 2, 26, 11, 5); }, palette::Gold, 2.5, C - 24, C + 26);
}

}  // namespace

void PaintCoin(cairo_t* cr, double cx, double cy, double r) {
    // The rim is the face circle moved down by 8% of the radius, about 4 pixels at r = 52. The
    // face painted over it leaves a dark crescent at the bottom that reads as the coin's
    // thickness.
    const PathFn edge = [=](cairo_t* c) { Circle(c, cx, cy + r * 0.08, r); };
    SoftShadow(cr, edge, r * 0.12, 0, r * 0.06, {0.3f, 0.2f, 0, 0.45f});
    cairo_new_path(cr);
    edge(cr);
    SetSource(cr, Color::FromHex(0xC98A10ff));
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    SourceLinear(cr, cx - r, cy - r, cx + r, cy + r,
                 {{0, Color::FromHex(0xFFF3A0ff)}, {0.5, palette::Gold}, {1, Color::FromHex(0xE09A14ff)}});
    // Keeps the circle so that the dark outline can be stroked on the same path.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, r * 0.07);
    SetSource(cr, Color::FromHex(0x8A5A00ff));
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r * 0.74);
    cairo_set_line_width(cr, r * 0.06);
    SetSource(cr, Color::FromHex(0xD0900Eff));
    cairo_stroke(cr);
    RaisedFill(
        cr, [=](cairo_t* c) { Star(c, cx, cy + r * 0.04, r * 0.48, r * 0.22, 5); },
        Color::FromHex(0xFFD84Aff), r * 0.05, cy - r * 0.45, cy + r * 0.45);
    cairo_new_path(cr);
    // The gleam runs from 198 to 261 degrees, the upper left, and at 0.86 r it lies between the
    // inner ring at 0.74 r and the edge.
    cairo_arc(cr, cx, cy, r * 0.86, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, r * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, {1, 1, 1, 0.75f});
    cairo_stroke(cr);
}

// Both states use the same outline at the same place, so a lit star covers an unlit one exactly.
// Only the lit one gets a glow, painted first so that just the halo beyond the edge shows, and a
// highlight.
void PaintStar(cairo_t* cr, double cx, double cy, double r, bool on) {
    const PathFn star = [=](cairo_t* c) { Star(c, cx, cy + r * 0.06, r, r * 0.48, 5); };
    if (on) {
        Glow(cr, star, r * 0.25, {1, 0.85f, 0.3f, 0.6f});
        RaisedFill(cr, star, palette::Gold, r * 0.07, cy - r, cy + r);
        cairo_new_path(cr);
        Ellipse(cr, cx - r * 0.2, cy - r * 0.2, r * 0.14, r * 0.09);
        SetSource(cr, {1, 1, 1, 0.8f});
        cairo_fill(cr);
    } else {
        RaisedFill(cr, star, Color::FromHex(0x6A6F8Aff), r * 0.07, cy - r, cy + r);
    }
}

void WriteItems(ArtWriter& out) {
    // Adapts painters that need only the context to the writer's callback, which also receives a
    // width and a height. The callback holds `paint` by reference, so it is valid only while this
    // call to `item` runs.
    const auto item = [&](const std::string& path, int size, auto paint) {
        out.Sprite(path, size, size, [&](cairo_t* cr, double, double) { paint(cr); });
    };
    item("Sprites/UI/star_on", 128, [](cairo_t* cr) { PaintStar(cr, 64, 64, 56, true); });
    item("Sprites/UI/star_off", 128, [](cairo_t* cr) { PaintStar(cr, 64, 64, 56, false); });
    item("Sprites/UI/star_big", 256, [](cairo_t* cr) { PaintStar(cr, 128, 128, 112, true); });
    // The centre is 2 pixels above the middle because the rim hangs below the face: the coin spans
    // y 6 to about 89 of 96.
    item("Sprites/UI/coin", 96, [](cairo_t* cr) { PaintCoin(cr, 48, 46, 40); });
    item("Sprites/UI/heart", 96, [](cairo_t* cr) { ShinyHeart(cr, 48, 50, 78); });
    item("Sprites/UI/gem", 96, [](cairo_t* cr) { PaintDiamond(cr, 48, 48, 90, palette::Gem); });

    // One icon per game item, named as the item is named.
    const std::string items = "Sprites/Items/";
    item(items + "Coin", kItemSize, [](cairo_t* cr) { PaintCoin(cr, C, C - 2, 52); });
    item(items + "Gem", kItemSize, [](cairo_t* cr) { PaintDiamond(cr, C, C, 118, palette::Gem); });
    item(items + "Heart", kItemSize, [](cairo_t* cr) { ShinyHeart(cr, C, C + 2, 104); });
    item(items + "LavaBubble", kItemSize, [](cairo_t* cr) { PaintSpecialBubble(cr, "lava"); });
    item(items + "RainbowBuble", kItemSize, [](cairo_t* cr) { PaintSpecialBubble(cr, "rainbow"); });
    item(items + "FireBubble", kItemSize, [](cairo_t* cr) { PaintSpecialBubble(cr, "fire"); });
    item(items + "BombBubble", kItemSize, [](cairo_t* cr) { PaintSpecialBubble(cr, "bomb"); });
    item(items + "MagicBottle", kItemSize, Potion);
    item(items + "Award10", kItemSize, [](cairo_t* cr) { Award(cr, "+10"); });
    item(items + "AimingLine", kItemSize, AimingLine);
    // The coin is moved up and to the left to make room for the lettering, which is painted last
    // because it overlaps the coin.
    item(items + "DoubleCoins", kItemSize, [](cairo_t* cr) {
        PaintCoin(cr, C - 8, C - 6, 44);
        PaintLettering(cr, "x2", C + 30, C + 34, 40, palette::White, false);
    });
    item(items + "Shield", kItemSize, ShieldItem);
    item(items + "Award8", kItemSize, [](cairo_t* cr) { Award(cr, "+8"); });
    item(items + "ReliveCoin", kItemSize, [](cairo_t* cr) {
        PaintCoin(cr, C - 6, C - 6, 46);
        ShinyHeart(cr, C + 30, C + 32, 50);
    });

    // The goal kinds, shown at the top of the board.
    const std::string goals = "Sprites/Goals/";
    item(goals + "goal_save_animal", kItemSize, [](cairo_t* cr) {
        GoalBadge(cr, palette::Sky);
        PaintChick(cr, C, C + 4, 62);
    });
    item(goals + "goal_destroy_devil", kItemSize, [](cairo_t* cr) {
        GoalBadge(cr, Color::FromHex(0x5A2A7Aff));
        PaintDevil(cr, C, C + 6, 80);
    });
    item(goals + "goal_save_ghost", kItemSize, [](cairo_t* cr) {
        GoalBadge(cr, Color::FromHex(0x8C78E0ff));
        PaintGhost(cr, C, C + 2, 66);
    });
    item(goals + "goal_collection", kItemSize, [](cairo_t* cr) {
        GoalBadge(cr, Color::FromHex(0x2A5AA8ff));
        PaintDiamond(cr, C, C, 82, palette::Diamond);
    });
}

}  // namespace tools::art
