#pragma once
#include <cairo.h>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Paint.h"

namespace tools::art {

// The size of one board cell's sprite; bigger pieces are multiples of it.
inline constexpr int kBubbleSize = 128;
inline constexpr double kBubbleRadius = 61;

// A shaded ball without its gloss: painters put their mark on it, then the gloss over the mark.
void PaintSphere(cairo_t* cr, double cx, double cy, double r, Color base);
void PaintGloss(cairo_t* cr, double cx, double cy, double r);
// A raised symbol inside a bubble, in a light tint of the bubble's colour.
void PaintMark(cairo_t* cr, const PathFn& mark, Color base);
// The colour-blind mark of a bubble colour (1 = Red ... 7 = Pink), centred on (cx, cy).
PathFn ColorMark(int color, double cx, double cy, double size);
Color BubbleColor(int color);
const char* BubbleColorName(int color);  // "red", "blue", ... as the sprite names spell them

void WriteColorBubbles(ArtWriter& out);

}  // namespace tools::art
