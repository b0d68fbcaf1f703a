#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/ArtWriter.h"

namespace tools::art {

// Paints the 128-pixel bubble of that name ("fire", "rainbow", ...) at the origin; the item icons reuse them.
void PaintSpecialBubble(cairo_t* cr, const std::string& name);

// The special kinds of bubble, their damage states and the attribute overlays (ice, cloud, shield, ...).
void WriteSpecialBubbles(ArtWriter& out);

}  // namespace tools::art
