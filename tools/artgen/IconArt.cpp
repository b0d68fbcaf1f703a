/*
 * Keeps a table from icon name to a drawing function and serves it in two ways: IconGlyph turns
 * one entry into a glyph placed and scaled for a caller, and WriteIcons renders the whole table to
 * sprites. The drawing functions set no colour; they build cairo paths on the Ink's context and
 * hand them over with Fill or Stroke, one layer after another. Because WriteIcons walks the same
 * table that IconGlyph searches, a new entry becomes usable by name and gets a sprite without
 * further code.
 */
#include "tools/artgen/IconArt.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/artgen/Shapes.h"

namespace tools::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kIconSize = 96;

// Each glyph is drawn in a 100 x 100 box; IconGlyph scales it into place.
using UnitGlyph = void (*)(Ink&);

// Only adds a segment to the path; the caller strokes it. The move_to begins a new sub-path, so
// several calls can share one Stroke without being joined to each other, as the two diagonals of
// "close" do.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void Slash(Ink& ink) {
    Line(ink.cr(), 18, 18, 82, 82);
    ink.Stroke(10);
}

void Note(Ink& ink) {
    cairo_t* cr = ink.cr();
    Ellipse(cr, 30, 74, 13, 10);
    Ellipse(cr, 68, 66, 13, 10);
    ink.Fill();
    // The stems are centred just inside the right edge of their heads (the left head ends at 30 +
    // 13 = 43, its stem is at 41), so stem and head overlap without a gap.
    Line(cr, 41, 72, 41, 24);
    Line(cr, 79, 64, 79, 16);
    ink.Stroke(7);
    // The beam goes on last to cover the stem tops: at x = 41 it spans about y 21 to 35, and the
    // stem starts at 24.
    cairo_move_to(cr, 38, 22);
    cairo_line_to(cr, 82, 12);
    cairo_line_to(cr, 82, 26);
    cairo_line_to(cr, 38, 36);
    cairo_close_path(cr);
    ink.Fill();
}

void Speaker(Ink& ink) {
    cairo_t* cr = ink.cr();
    cairo_move_to(cr, 14, 38);
    cairo_line_to(cr, 30, 38);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 50, 82);
    cairo_line_to(cr, 30, 62);
    cairo_line_to(cr, 14, 62);
    cairo_close_path(cr);
    ink.Fill();
}

// Built once, on the first call, and alive until the program ends, so references into it stay
// valid. The entries are plain function pointers, so a lambda added here must not capture
// anything. Iteration follows the sorted names, not the order written below.
const std::map<std::string, UnitGlyph>& Glyphs() {
    static const std::map<std::string, UnitGlyph> glyphs = {
        {"play",
         [](Ink& ink) {
             cairo_t* cr = ink.cr();
             cairo_move_to(cr, 32, 18);
             cairo_line_to(cr, 82, 50);
             cairo_line_to(cr, 32, 82);
             cairo_close_path(cr);
             ink.Fill();
         }},
        {"pause",
         [](Ink& ink) {
             RoundedRect(ink.cr(), 24, 18, 18, 64, 5);
             RoundedRect(ink.cr(), 58, 18, 18, 64, 5);
             ink.Fill();
         }},
        {"settings",
         [](Ink& ink) {
             Gear(ink.cr(), 50, 50, 38, 8);
             ink.Fill();
         }},
        {"music", Note},
        {"music_off",
         [](Ink& ink) {
             Note(ink);
             Slash(ink);
         }},
        {"sound",
         [](Ink& ink) {
             Speaker(ink);
             // Angle 0 points right, so -0.9 to 0.9 radians is a wave opening away from the
             // speaker.
             cairo_arc(ink.cr(), 52, 50, 16, -0.9, 0.9);
             ink.Stroke(7);
             // cairo_arc first draws a line from the current point, if there is one, to the start
             // of the arc. Starting a new sub-path rules out a line that ties the two waves
             // together.
             cairo_new_sub_path(ink.cr());
             cairo_arc(ink.cr(), 52, 50, 30, -0.9, 0.9);
             ink.Stroke(7);
         }},
        {"sound_off",
         [](Ink& ink) {
             Speaker(ink);
             Line(ink.cr(), 62, 38, 84, 62);
             Line(ink.cr(), 84, 38, 62, 62);
             ink.Stroke(8);
         }},
        {"close",
         [](Ink& ink) {
             Line(ink.cr(), 24, 24, 76, 76);
             Line(ink.cr(), 76, 24, 24, 76);
             ink.Stroke(16);
         }},
        {"back",
         [](Ink& ink) {
             Line(ink.cr(), 80, 50, 26, 50);
             ink.Stroke(14);
             // The head is one open path, so its two sides meet in a joined corner at the tip. The
             // tip at x = 22 lies beyond the end of the shaft at 26. "next" is this glyph mirrored
             // about x = 50: 22 becomes 78 and 26 becomes 74.
             cairo_move_to(ink.cr(), 48, 24);
             cairo_line_to(ink.cr(), 22, 50);
             cairo_line_to(ink.cr(), 48, 76);
             ink.Stroke(14);
         }},
        {"next",
         [](Ink& ink) {
             Line(ink.cr(), 20, 50, 74, 50);
             ink.Stroke(14);
             cairo_move_to(ink.cr(), 52, 24);
             cairo_line_to(ink.cr(), 78, 50);
             cairo_line_to(ink.cr(), 52, 76);
             ink.Stroke(14);
         }},
        {"home",
         [](Ink& ink) {
             cairo_t* cr = ink.cr();
             // A single outline from the roof peak clockwise. The doorway, x 42 to 58 and y 62 to
             // 84, is a notch in that outline, so it stays empty with one Fill.
             cairo_move_to(cr, 50, 14);
             cairo_line_to(cr, 88, 48);
             cairo_line_to(cr, 76, 48);
             cairo_line_to(cr, 76, 84);
             cairo_line_to(cr, 58, 84);
             cairo_line_to(cr, 58, 62);
             cairo_line_to(cr, 42, 62);
             cairo_line_to(cr, 42, 84);
             cairo_line_to(cr, 24, 84);
             cairo_line_to(cr, 24, 48);
             cairo_line_to(cr, 12, 48);
             cairo_close_path(cr);
             ink.Fill();
         }},
        {"retry",
         [](Ink& ink) {
             cairo_t* cr = ink.cr();
             // The sweep is 1.8 pi, or 324 degrees, which leaves a 36 degree gap near the top. The
             // triangle below covers the starting end of the arc, at about (63, 27), and turns it
             // into an arrowhead.
             cairo_arc(cr, 50, 52, 28, -kPi * 0.35, kPi * 1.45);
             ink.Stroke(12);
             cairo_move_to(cr, 60, 8);
             cairo_line_to(cr, 84, 30);
             cairo_line_to(cr, 54, 40);
             cairo_close_path(cr);
             ink.Fill();
         }},
        {"lock",
         [](Ink& ink) {
             cairo_t* cr = ink.cr();
             // With y growing downwards, pi to 2 pi is the upper half of the circle. The two lines
             // carry the shackle down to y = 48, past the body's top edge at 44, so the body
             // painted afterwards hides their ends.
             cairo_arc(cr, 50, 40, 18, kPi, 2 * kPi);
             Line(cr, 32, 40, 32, 48);
             Line(cr, 68, 40, 68, 48);
             ink.Stroke(10);
             RoundedRect(cr, 20, 44, 60, 44, 8);
             ink.Fill();
         }},
        {"plus",
         [](Ink& ink) {
             Line(ink.cr(), 50, 18, 50, 82);
             Line(ink.cr(), 18, 50, 82, 50);
             ink.Stroke(18);
         }},
        {"check",
         [](Ink& ink) {
             cairo_move_to(ink.cr(), 20, 52);
             cairo_line_to(ink.cr(), 42, 74);
             cairo_line_to(ink.cr(), 82, 28);
             ink.Stroke(16);
         }},
        {"menu",
         [](Ink& ink) {
             for (double y : {26.0, 50.0, 74.0})
                 Line(ink.cr(), 20, y, 80, y);
             ink.Stroke(12);
         }},
        {"info",
         [](Ink& ink) {
             Circle(ink.cr(), 50, 22, 9);
             ink.Fill();
             Line(ink.cr(), 50, 44, 50, 80);
             ink.Stroke(16);
         }},
        {"shop",
         [](Ink& ink) {
             cairo_t* cr = ink.cr();
             // The handle ends at y = 38, two units below the top of the bag, and the bag is
             // filled later to cover those ends.
             cairo_arc(cr, 50, 38, 16, kPi, 2 * kPi);
             ink.Stroke(8);
             cairo_move_to(cr, 18, 36);
             cairo_line_to(cr, 82, 36);
             cairo_line_to(cr, 76, 86);
             cairo_line_to(cr, 24, 86);
             cairo_close_path(cr);
             ink.Fill();
         }},
        {"star",
         [](Ink& ink) {
             Star(ink.cr(), 50, 54, 44, 20, 5);
             ink.Fill();
         }},
        {"heart",
         [](Ink& ink) {
             Heart(ink.cr(), 50, 52, 72);
             ink.Fill();
         }},
    };
    return glyphs;
}

}  // namespace

// The lookup happens here, so an unknown name throws at once and not when the glyph is painted.
// The closure copies the function pointer, position and size, so `name` need not outlive the call;
// it must not be null, since it is converted to a std::string.
GlyphFn IconGlyph(const char* name, double x, double y, double size) {
    const auto found = Glyphs().find(name);
    if (found == Glyphs().end()) throw std::runtime_error(std::string("no icon named ") + name);
    const UnitGlyph glyph = found->second;
    return [=](Ink& ink) {
        cairo_t* cr = ink.cr();
        cairo_save(cr);
        // Translating before scaling keeps x and y in the caller's units. With size 68 the scale
        // is 0.68, and the glyph's centre (50, 50) lands at (x + 34, y + 34).
        cairo_translate(cr, x, y);
        cairo_scale(cr, size / 100.0, size / 100.0);
        // The path is not covered by cairo_save, so points left over from earlier drawing would
        // otherwise become part of the glyph.
        cairo_new_path(cr);
        glyph(ink);
        cairo_restore(cr);
    };
}

void WriteIcons(ArtWriter& out) {
    for (const auto& [name, glyph] : Glyphs()) {
        Canvas canvas(kIconSize, kIconSize);
        // Leaves 14 pixels free on every side: the glyph box runs from 14 to 82 and is 96 - 28 =
        // 68 pixels wide.
        const double inset = 14;
        PaintGlyph(canvas.cr(), IconGlyph(name.c_str(), inset, inset, kIconSize - inset * 2), inset,
                   kIconSize - inset, GlyphStyle{});
        out.Sprite("Sprites/UI/Icons/" + name, canvas);
    }
}

}  // namespace tools::art
