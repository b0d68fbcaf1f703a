#pragma once
#include <cairo.h>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Paint.h"

namespace tools::art {

// Creatures and props, drawable at any place and size (`size` is the figure's height) so bubbles and
// icons can reuse them.
void PaintChick(cairo_t* cr, double cx, double cy, double size);
void PaintGhost(cairo_t* cr, double cx, double cy, double size);
void PaintPanda(cairo_t* cr, double cx, double cy, double size);
void PaintOwl(cairo_t* cr, double cx, double cy, double size);
void PaintDevil(cairo_t* cr, double cx, double cy, double size);
void PaintDiamond(cairo_t* cr, double cx, double cy, double size, Color color);

// The balloons, the dragon, the dragonfly, the snowman and its parts, the kitten, the collector bucket.
void WriteCharacters(ArtWriter& out);

}  // namespace tools::art
