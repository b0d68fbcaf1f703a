/*
 * Draws the interface sprites as cairo paths and passes them to an ArtWriter under Sprites/UI/.
 * WriteUi pairs a sprite name and pixel size with a painter, and wraps painters that need a
 * colour, a state or a single size in lambdas. Painters work out their geometry from the size they
 * get. Buttons, toggle knobs and level medallions share PaintButtonFace. The painters lean on
 * cairo's one current path: it is built, filled with preserve, then stroked, and cleared before
 * the next shape. Layers go back to front, so the order of the blocks matters.
 */
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/Glyph.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Shapes.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;

struct NamedColor {
    const char* name;
    Color color;
};

// WriteUi makes two sprites from each entry, button_NAME and button_round_NAME, so renaming a
// colour here renames both outputs.
const NamedColor kButtonColors[] = {
    {"green", Color::FromHex(0x4CC83Cff)},  {"blue", Color::FromHex(0x2F8BEFff)},
    {"orange", Color::FromHex(0xFF9A1Fff)}, {"red", Color::FromHex(0xEE4444ff)},
    {"purple", Color::FromHex(0x9B59E0ff)}, {"grey", Color::FromHex(0x9AA3B2ff)},
};

// Popup body: a cream card in a wooden frame. Corners stay inside 48 px, so it slices 48/48/48/48.
void Panel(cairo_t* cr, double w, double h) {
    // At 256 by 256 the frame spans 8 to 248 across and 6 to 246 down, which leaves 4 px more
    // below it than above.
    const PathFn frame = [=](cairo_t* c) { RoundedRect(c, 8, 6, w - 16, h - 16, 40); };
    SoftShadow(cr, frame, 10, 0, 6, {0.1f, 0.05f, 0.2f, 0.45f});
    // Cairo adds new shapes to the current path, so any leftover outline would be filled along
    // with the frame.
    cairo_new_path(cr);
    frame(cr);
    SourceLinear(cr, 0, 6, 0, h - 10, {{0, Color::FromHex(0xD98E4Aff)}, {1, Color::FromHex(0xA35E2Aff)}});
    // The path is kept so that the stroke follows the same outline. A stroke is centred on its
    // path, so 2 of its 4 px lie outside the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetSource(cr, Color::FromHex(0x5E3414ff));
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 22, 20, w - 44, h - 44, 28);
    SourceLinear(cr, 0, 20, 0, h - 24, {{0, palette::Cream}, {1, palette::Parchment}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Color::FromHex(0x8A5228ff));
    cairo_stroke(cr);
    // Inner shade under the top edge, as if the card sat in the frame.
    cairo_save(cr);
    RoundedRect(cr, 22, 20, w - 44, h - 44, 28);
    // The shade below is a plain rectangle as wide as the sprite; the clip trims it to the card's
    // rounded corners. The restore at the end lifts the clip again.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 20, w, 16);
    // The gradient runs over the same 16 px as the rectangle, 20 to 36, and reaches zero alpha at
    // its end, so the shade has no visible lower edge.
    SourceLinear(cr, 0, 20, 0, 36, {{0, {0.45f, 0.25f, 0.1f, 0.25f}}, {1, {0.45f, 0.25f, 0.1f, 0}}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// A sunken box for lists and text inside a panel; slices 24/24/24/24.
void Inset(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 20);
    SetSource(cr, Color::FromHex(0xE9CE9Cff));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Clipping to the box hides the outer half of the 10 px stroke, which leaves a 5 px shade
    // inside the edge. The path must be preserved here because the stroke still needs it.
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 10);
    SetSource(cr, {0.45f, 0.28f, 0.1f, 0.22f});
    cairo_translate(cr, 0, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 20);
    cairo_set_line_width(cr, 2);
    SetSource(cr, Color::FromHex(0xB98A4Eff));
    cairo_stroke(cr);
}

// A ribbon for popup titles, with folded ends.
void Ribbon(cairo_t* cr, double w, double h) {
    const Color red = Color::FromHex(0xE8465Aff);
    for (double side : {-1.0, 1.0}) {
        // x is the outer edge of this end, and subtracting side times a width moves inwards on
        // either side. At 512 wide the left tail runs from 6 to about 88, while the band starts at
        // about 61, so the band covers the join.
        const double x = side < 0 ? 6 : w - 6;
        const PathFn tail = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x, h * 0.32);
            cairo_line_to(c, x - side * w * 0.16, h * 0.32);
            cairo_line_to(c, x - side * w * 0.16, h * 0.9);
            cairo_line_to(c, x, h * 0.9);
            // The swallowtail notch, halfway between the tail's top at 0.32 h and its bottom at
            // 0.9 h.
            cairo_line_to(c, x - side * w * 0.06, h * 0.61);
            cairo_close_path(c);
        };
        RaisedFill(cr, tail, Darker(red, 0.25f), 3, h * 0.3, h * 0.9);
    }
    // The upper and lower edges bow by the same amount, so the band stays 0.62 h high along its
    // whole length. Changing one pair of control points alone would make it bulge or pinch.
    const PathFn band = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, w * 0.12, h * 0.14);
        cairo_curve_to(c, w * 0.4, h * 0.04, w * 0.6, h * 0.04, w * 0.88, h * 0.14);
        cairo_line_to(c, w * 0.88, h * 0.76);
        cairo_curve_to(c, w * 0.6, h * 0.66, w * 0.4, h * 0.66, w * 0.12, h * 0.76);
        cairo_close_path(c);
    };
    SoftShadow(cr, band, 6, 0, 4, {0, 0, 0, 0.35f});
    RaisedFill(cr, band, red, 4, h * 0.06, h * 0.76);
}

void ButtonFace(cairo_t* cr, double w, double h, Color color) {
    // The radius is half the box's height, base included: a 104 px sprite gives a 96 px box and a
    // radius of 48.
    PaintButtonFace(cr, 4, 4, w - 8, h - 8, (h - 8) / 2, color);
}

void RoundButton(cairo_t* cr, double size, Color color) {
    // Room all round for the soft shadow, which would otherwise be cut square at the sprite's edge.
    PaintButtonFace(cr, 10, 8, size - 20, size - 20, (size - 20) / 2, color);
}

// Bars slice 20/20/20/20; the fill is drawn as long as the trough so either can stretch.
void BarTrough(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    SourceLinear(cr, 0, 2, 0, h - 2, {{0, Color::FromHex(0x3A2A5Aff)}, {1, Color::FromHex(0x5A4A7Aff)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, palette::Ink);
    cairo_stroke(cr);
}

void BarFill(cairo_t* cr, double w, double h, Color color) {
    cairo_new_path(cr);
    // The 5 px inset keeps the fill clear of the trough's outline. That outline is 3 px wide and
    // centred 2 px in, so it ends at 3.5 px and a thin dark gap remains when both have the same
    // size.
    RoundedRect(cr, 5, 5, w - 10, h - 10, (h - 10) / 2);
    SourceLinear(cr, 0, 5, 0, h - 5, {{0, Lighter(color, 0.35f)}, {0.5, color}, {1, Darker(color, 0.2f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // A highlight over the upper part: at 44 px high the fill is 34 px, so the streak is 10.2 px
    // high, with a radius of half that for round ends.
    RoundedRect(cr, 12, 8, w - 24, (h - 10) * 0.3, (h - 10) * 0.15);
    SetSource(cr, {1, 1, 1, 0.45f});
    cairo_fill(cr);
}

void Toggle(cairo_t* cr, double w, double h, bool on) {
    const Color track = on ? Color::FromHex(0x4CC83Cff) : Color::FromHex(0x8D93A3ff);
    cairo_new_path(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    // Dark at the top and light at the bottom, the reverse of a button face, which makes the track
    // look sunken under the raised knob.
    SourceLinear(cr, 0, 4, 0, h - 4, {{0, Darker(track, 0.25f)}, {1, Lighter(track, 0.1f)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(track, 0.5f));
    cairo_stroke(cr);
    const double knob = (h - 16) / 2;
    // The knob's centre sits 8 px plus its radius from one end. At 128 by 64 the radius is 24, so
    // the centre is at 96 when on and 32 when off.
    const double kx = on ? w - 8 - knob : 8 + knob;
    PaintButtonFace(cr, kx - knob, 8, knob * 2, knob * 2, knob, palette::White);
}

void Badge(cairo_t* cr, double size) {
    const PathFn disc = [=](cairo_t* c) { Circle(c, size / 2, size / 2, size / 2 - 4); };
    SoftShadow(cr, disc, 3, 0, 2, {0, 0, 0, 0.4f});
    RaisedFill(cr, disc, Color::FromHex(0xEE3B4Bff), 3, 4, size - 4);
    cairo_new_path(cr);
    // The white ring follows the disc's edge: at 48 px its radius is 20 and the stroke covers 18.5
    // to 21.5, still inside the sprite.
    Circle(cr, size / 2, size / 2, size / 2 - 4);
    cairo_set_line_width(cr, 3);
    SetSource(cr, palette::White);
    cairo_stroke(cr);
}

// The loading ring: bright at its head, fading along its tail; the overlay turns it.
void Spinner(cairo_t* cr, double size) {
    const double c = size / 2, r = size * 0.38;
    const int steps = 48;
    for (int i = 0; i < steps; ++i) {
        // Starts at twelve o'clock and runs clockwise, because cairo's y axis points down. Opacity
        // climbs from 1/48 in the first step to 1 in the last, which ends back at the top.
        const double a0 = -kPi / 2 + 2 * kPi * i / steps;
        cairo_new_path(cr);
        // The extra 0.01 radians makes neighbouring steps overlap, so no hairline gaps show
        // between them.
        cairo_arc(cr, c, c, r, a0, a0 + 2 * kPi / steps + 0.01);
        cairo_set_line_width(cr, size * 0.12);
        SetSource(cr, {1, 1, 1, static_cast<float>(i + 1) / steps});
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // A solid dot where the last step meets the first. Its radius, 0.075 of the size, exceeds half
    // the ring's width, 0.06, so it covers the hard jump from bright to faint.
    Circle(cr, c, c - r, size * 0.075);
    SetSource(cr, palette::White);
    cairo_fill(cr);
}

// A level on the grid or map: a round medallion; the number is drawn by the game's text.
void LevelButton(cairo_t* cr, double size, const char* kind) {
    // Copied into a string so that == compares the text and not the pointers. A kind other than
    // "locked" or "current" falls through to the blue face.
    const std::string k = kind;
    const Color color = k == "locked"    ? Color::FromHex(0x9AA3B2ff)
                        : k == "current" ? Color::FromHex(0xFF9A1Fff)
                                         : Color::FromHex(0x2F8BEFff);
    // The glow has to come before the face: its circle is wider, 0.42 of the size against 0.38, so
    // only the rim of light stays visible around the medallion.
    if (k == "current")
        Glow(cr, [=](cairo_t* c) { Circle(c, size / 2, size / 2, size * 0.42); }, 14, {1, 0.9f, 0.3f, 1});
    const double inset = size * 0.12;
    PaintButtonFace(cr, inset, inset, size - inset * 2, size - inset * 2, (size - inset * 2) / 2, color);
    cairo_new_path(cr);
    // The face is shorter than its box by the depth of the base, so its middle lies above the
    // sprite's. The ring is raised 2 px to go with it.
    Circle(cr, size / 2, size / 2 - 2, size / 2 - inset - 10);
    cairo_set_line_width(cr, 3);
    SetSource(cr, {1, 1, 1, 0.55f});
    cairo_stroke(cr);
    if (k == "locked") {
        const double s = size * 0.4;
        PaintGlyph(cr, IconGlyph("lock", (size - s) / 2, (size - s) / 2 - 3, s), (size - s) / 2,
                   (size + s) / 2, GlyphStyle{});
    }
}

// A booster's round slot under the board.
void BoosterSlot(cairo_t* cr, double size, bool locked) {
    const double c = size / 2;
    // The lambda's context is called k because c already holds the centre.
    const PathFn disc = [=](cairo_t* k) { Circle(k, c, c, c - 6); };
    SoftShadow(cr, disc, 6, 0, 4, {0, 0, 0, 0.4f});
    cairo_new_path(cr);
    disc(cr);
    const Color rim = locked ? Color::FromHex(0x8D93A3ff) : palette::Gold;
    SourceLinear(cr, 0, 6, 0, size - 6, {{0, Lighter(rim, 0.4f)}, {1, Darker(rim, 0.3f)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(rim, 0.55f));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The inner disc is 10 px smaller in radius than the outer one, and what it leaves uncovered
    // is the rim.
    Circle(cr, c, c, c - 16);
    const Color inner = locked ? Color::FromHex(0x5A6070ff) : Color::FromHex(0x3656A8ff);
    // The light starts 10 px above the centre, so the hollow looks lit from above.
    SourceRadial(cr, c, c - 10, 4, c, c, c - 16, {{0, Lighter(inner, 0.3f)}, {1, Darker(inner, 0.3f)}});
    cairo_fill(cr);
    if (locked) {
        const double s = size * 0.42;
        PaintGlyph(cr, IconGlyph("lock", c - s / 2, c - s / 2, s), c - s / 2, c + s / 2, GlyphStyle{});
    }
}

void BlockCover(cairo_t* cr, double size) {
    cairo_new_path(cr);
    // The same 6 px margin as BoosterSlot's outer disc, so at equal size the cover lies exactly
    // over a slot. Change both together.
    Circle(cr, size / 2, size / 2, size / 2 - 6);
    SetSource(cr, {0.1f, 0.1f, 0.2f, 0.55f});
    cairo_fill(cr);
}

}  // namespace

// Paints two equal shapes, the base lower than the face by depth, so together they fill exactly h.
// With h = 96 the depth is round(7.68) = 8: both are 88 high, and 8 px of the base show below the
// face. A box under 6.25 px high rounds to depth 0 and shows no base. Callers pass half the height
// as radius for round ends.
void PaintButtonFace(cairo_t* cr, double x, double y, double w, double h, double radius, Color color) {
    const double depth = std::round(h * 0.08);
    const PathFn base = [=](cairo_t* c) { RoundedRect(c, x, y + depth, w, h - depth, radius); };
    const PathFn face = [=](cairo_t* c) { RoundedRect(c, x, y, w, h - depth, radius); };
    // The shadow is cast by the base because that is the lowest part; it must be painted before
    // both shapes.
    SoftShadow(cr, base, depth + 2, 0, depth * 0.5, {0, 0, 0, 0.35f});
    cairo_new_path(cr);
    base(cr);
    SetSource(cr, Darker(color, 0.4f));
    cairo_fill(cr);
    cairo_new_path(cr);
    face(cr);
    SourceLinear(cr, 0, y, 0, y + h - depth,
                 {{0, Lighter(color, 0.3f)}, {0.5, color}, {1, Darker(color, 0.1f)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetSource(cr, Darker(color, 0.5f));
    cairo_stroke(cr);
    // Gloss on the upper half.
    const double gh = (h - depth) * 0.42;
    cairo_new_path(cr);
    // The gloss is drawn in from the sides in step with the radius, to stay within round ends. A
    // 248 by 96 box with radius 48 gets a strip 206.4 wide and about 37 high. The corner radius is
    // capped at half the strip's height.
    RoundedRect(cr, x + radius * 0.35 + 4, y + 5, w - radius * 0.7 - 8, gh, std::fmin(radius, gh / 2));
    SourceLinear(cr, 0, y + 5, 0, y + 5 + gh, {{0, {1, 1, 1, 0.55f}}, {1, {1, 1, 1, 0.08f}}});
    cairo_fill(cr);
}

// The start popup's gift box: a red box with a gold ribbon and bow.
void Giftbox(cairo_t* cr, double size) {
    // The parts are fractions of the size: at 192 px the box runs from 73 to 169 down. Box, lid,
    // ribbon and bow are painted in that order, each over the one before.
    const double x = size * 0.16, w = size * 0.68, top = size * 0.38, h = size * 0.5;
    const PathFn box = [=](cairo_t* c) { RoundedRect(c, x, top, w, h, size * 0.05); };
    SoftShadow(cr, box, 6, 0, 4, {0, 0, 0, 0.4f});
    RaisedFill(cr, box, palette::Red, 3, top, top + h);
    cairo_new_path(cr);
    // The lid sticks out 0.04 of the size on either side and reaches as far below the box's top
    // edge, which hides the seam.
    RoundedRect(cr, x - size * 0.04, top - size * 0.1, w + size * 0.08, size * 0.14, size * 0.04);
    SourceLinear(cr, 0, top - size * 0.1, 0, top + size * 0.04,
                 {{0, Lighter(palette::Red, 0.3f)}, {1, Darker(palette::Red, 0.2f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, size / 2 - size * 0.06, top - size * 0.1, size * 0.12, h + size * 0.1);
    SetSource(cr, palette::Gold);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, size / 2 + side * size * 0.12, top - size * 0.16);
        cairo_scale(cr, size * 0.13, size * 0.08);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The unit circle became an ellipse through the scale. Cairo keeps the path across a
        // restore, and undoing the scale before the stroke keeps the 3 px outline even all round.
        cairo_restore(cr);
        SetSource(cr, palette::Gold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        SetSource(cr, Darker(palette::Gold, 0.4f));
        cairo_stroke(cr);
    }
}

// The mark of a chosen item: a white tick on a green disc.
void Tick(cairo_t* cr, double size) {
    const PathFn disc = [=](cairo_t* c) { Circle(c, size / 2, size / 2, size / 2 - 4); };
    SoftShadow(cr, disc, 3, 0, 2, {0, 0, 0, 0.4f});
    RaisedFill(cr, disc, palette::Green, 3, 4, size - 4);
    cairo_new_path(cr);
    cairo_move_to(cr, size * 0.28, size * 0.52);
    cairo_line_to(cr, size * 0.44, size * 0.68);
    cairo_line_to(cr, size * 0.74, size * 0.34);
    cairo_set_line_width(cr, size * 0.12);
    // Round caps and joins keep the thick tick from having square ends and a sharp elbow.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, palette::White);
    cairo_stroke(cr);
}

void WriteUi(ArtWriter& out) {
    const std::string ui = "Sprites/UI/";
    out.Sprite(ui + "panel", 256, 256, Panel);
    out.Sprite(ui + "panel_inset", 128, 128, Inset);
    out.Sprite(ui + "ribbon", 512, 144, Ribbon);
    for (const NamedColor& c : kButtonColors) {
        out.Sprite(ui + "button_" + c.name, 256, 104,
                   [&](cairo_t* cr, double w, double h) { ButtonFace(cr, w, h, c.color); });
        out.Sprite(ui + "button_round_" + c.name, 128, 128,
                   [&](cairo_t* cr, double w, double) { RoundButton(cr, w, c.color); });
    }
    out.Sprite(ui + "bar_trough", 256, 44, BarTrough);
    out.Sprite(ui + "bar_fill", 256, 44,
               [](cairo_t* cr, double w, double h) { BarFill(cr, w, h, Color::FromHex(0x5AD43Cff)); });
    out.Sprite(ui + "bar_fill_gold", 256, 44,
               [](cairo_t* cr, double w, double h) { BarFill(cr, w, h, palette::Gold); });
    out.Sprite(ui + "toggle_on", 128, 64, [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, true); });
    out.Sprite(ui + "toggle_off", 128, 64, [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, false); });
    out.Sprite(ui + "badge", 48, 48, [](cairo_t* cr, double w, double) { Badge(cr, w); });
    out.Sprite(ui + "spinner", 128, 128, [](cairo_t* cr, double w, double) { Spinner(cr, w); });
    // The lambda refers to the loop's own kind variable, so it may only run during this iteration
    // and must not be kept for later.
    for (const char* kind : {"normal", "current", "locked"})
        out.Sprite(ui + "level_button_" + kind, 128, 128,
                   [&](cairo_t* cr, double w, double) { LevelButton(cr, w, kind); });
    out.Sprite(ui + "booster_slot", 128, 128,
               [](cairo_t* cr, double w, double) { BoosterSlot(cr, w, false); });
    out.Sprite(ui + "booster_slot_locked", 128, 128,
               [](cairo_t* cr, double w, double) { BoosterSlot(cr, w, true); });
    out.Sprite(ui + "booster_block", 128, 128, [](cairo_t* cr, double w, double) { BlockCover(cr, w); });
    out.Sprite(ui + "giftbox", 192, 192, [](cairo_t* cr, double w, double) { Giftbox(cr, w); });
    out.Sprite(ui + "tick", 64, 64, [](cairo_t* cr, double w, double) { Tick(cr, w); });
    // cairo_paint covers the whole surface without a path, so the square is solid to its edges.
    out.Sprite(ui + "white", 8, 8, [](cairo_t* cr, double, double) {
        SetSource(cr, palette::White);
        cairo_paint(cr);
    });
}

}  // namespace tools::art
