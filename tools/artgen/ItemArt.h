#pragma once
#include <cairo.h>

#include "tools/artgen/ArtWriter.h"

namespace tools::art {

void PaintCoin(cairo_t* cr, double cx, double cy, double r);
void PaintStar(cairo_t* cr, double cx, double cy, double r, bool on);

// Stars, currency, the item icons (Sprites/Items/<item name>) and the goal icons (Sprites/Goals/).
void WriteItems(ArtWriter& out);

}  // namespace tools::art
